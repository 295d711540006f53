/*
 * Runs real requests against small servers on the local machine and checks the body or the kind of
 * failure. A request comes back unfinished and moves on while `Update` or `FinishAll` is called,
 * so most cases go through `Finished`, which completes it before the result is read. The cases
 * cover redirects, broken and silent transfers, dropped requests and UDP exchanges.
 */
#include "engine/platform/Network.h"

#include "engine/platform/Url.h"
#include "tests/engine/support/Eventually.h"
#include "tests/engine/support/LoopbackHttpServer.h"
#include "tests/engine/support/LoopbackHttpsServer.h"
#include "tests/engine/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace {

class NetworkTest : public testing::Test {
protected:
    std::shared_ptr<NetworkRequest> Finished(std::shared_ptr<NetworkRequest> request) {
        // Requires that a request is still pending when it is returned, even one bound to fail,
        // such as an empty URL.
        EXPECT_FALSE(request->IsDone());
        network.FinishAll();
        return request;
    }

    Network network;
    LoopbackHttpServer server;
    TemporaryFolder folder;
};

TEST_F(NetworkTest, GetGivesTheWholeBodyOrTheKindOfFailure) {
    // Zero bytes show that the body is kept by its length and not cut at the first zero.
    const std::string large(3'000'000, '\0');
    // The space, `#` and `%` have a meaning in URLs, so the path has to be escaped to lead back to
    // this file.
    const std::string file = FileUrl(folder.Write("a b#%.txt", "local"));
    server.Serve("/large", {large});
    server.Serve("/moved", {.status = 302, .headers = "Location: /large\r\n"});
    // A web server must not be able to redirect a request to a local file, although the same file
    // can be requested directly.
    server.Serve("/sly", {.status = 302, .headers = "Location: " + file + "\r\n"});
    // Two of the four bytes arrive, and the partial body must not be handed over.
    server.Serve("/cut", {.body = "abcd", .stopAfter = 2});
    const LoopbackSocket nobodyListens(SOCK_STREAM);

    const std::tuple<std::string, NetworkError, std::string> cases[] = {
        {server.Url("/moved"), NetworkError::None, large},
        {file, NetworkError::None, "local"},
        {server.Url("/missing"), NetworkError::Protocol, ""},
        {server.Url("/sly"), NetworkError::Connection, ""},
        {server.Url("/cut"), NetworkError::Connection, ""},
        {FileUrl(folder / "missing"), NetworkError::Connection, ""},
        {fmt::format("http://127.0.0.1:{}/", nobodyListens.Port()), NetworkError::Connection, ""},
        {"", NetworkError::Connection, ""},
    };
    for (const auto& [url, error, body] : cases) {
        const auto request = Finished(network.HttpGet(url));
        EXPECT_EQ(request->Error(), error) << url << ": " << request->ErrorText();
        // Compared inside `EXPECT_TRUE` so that a mismatch does not print three million bytes.
        EXPECT_TRUE(request->Body() == body) << url;
    }
}

TEST_F(NetworkTest, TimesOutOnSilenceOrPastItsLimitButNotOnSlowness) {
    const TimeSpan patience = TimeSpan::FromSeconds(0.5);
    // 35 bytes with pauses of 20 milliseconds take about 0.7 seconds. That exceeds the patience of
    // 0.5, yet no single silence does, so the request succeeds unless the separate overall limit
    // of 0.2 is given.
    server.Serve("/slow", {.body = std::string(35, 'x'), .pausePerByte = std::chrono::milliseconds(20)});
    server.Serve("/stuck", {.body = "abcd", .stopAfter = 1, .stall = true});
    EXPECT_TRUE(Finished(network.HttpGet(server.Url("/slow"), patience))->Succeeded());
    EXPECT_EQ(Finished(network.HttpGet(server.Url("/stuck"), patience))->Error(), NetworkError::Timeout);
    EXPECT_EQ(Finished(network.HttpGet(server.Url("/slow"), patience, TimeSpan::FromSeconds(0.2)))->Error(),
              NetworkError::Timeout)
        << "a byte now and then does not hold it for ever";
}

TEST_F(NetworkTest, HttpsIsNeverLedToHttp) {
    LoopbackHttpsServer secure;
    network.TrustOnly(secure.Certificate());
    const auto to = [](const std::string& url) { return "Location: " + url + "\r\n"; };
    server.Serve("/plain", {"plain"});
    server.Serve("/up", {.status = 302, .headers = to(secure.Url("/page"))});
    secure.Serve("/page", {"secure"});
    secure.Serve("/along", {.status = 302, .headers = to(secure.Url("/page"))});
    secure.Serve("/down", {.status = 302, .headers = to(server.Url("/plain"))});
    // Writes the scheme in capitals, since schemes ignore case and a check for lower-case `http`
    // alone would let this redirect pass.
    secure.Serve("/DOWN", {.status = 302, .headers = to("HTTP" + server.Url("/plain").substr(4))});
    // Goes from HTTP to HTTPS and back, so the rule has to hold in the middle of a chain and not
    // just for the first URL.
    server.Serve("/round", {.status = 302, .headers = to(secure.Url("/down"))});

    const std::tuple<std::string, NetworkError, std::string> cases[] = {
        {secure.Url("/page"), NetworkError::None, "secure"},
        {secure.Url("/along"), NetworkError::None, "secure"},
        {server.Url("/up"), NetworkError::None, "secure"},
        {secure.Url("/down"), NetworkError::Connection, ""},
        {"HTTPS" + secure.Url("/DOWN").substr(5), NetworkError::Connection, ""},
        {server.Url("/round"), NetworkError::Connection, ""},
    };
    for (const auto& [url, error, body] : cases) {
        const auto request = Finished(network.HttpGet(url));
        EXPECT_EQ(request->Error(), error) << url << ": " << request->ErrorText();
        EXPECT_EQ(request->Body(), body) << url;
    }
    // `/plain` is missing from the list, so the redirects down were refused before a request was
    // sent.
    EXPECT_THAT(server.RequestedPaths(), testing::ElementsAre("/up", "/round"));
}

TEST_F(NetworkTest, ReportsProgressAndHangsUpWhenTheRequestIsDropped) {
    server.Serve("/stuck", {.body = "abcd", .stopAfter = 1, .stall = true});
    server.Serve("/next", {"next"});
    auto request = network.HttpGet(server.Url("/stuck"), TimeSpan::FromMinutes(1));
    ASSERT_TRUE(Eventually([&] {
        network.Update();
        // One of four bytes has arrived, which is 0.25.
        return request->Progress() == 0.25f;
    }));
    // Drops the test's reference while the transfer is stuck, which has to close the connection.
    request.reset();
    // The server takes another client only when the first has gone.
    EXPECT_EQ(Finished(network.HttpGet(server.Url("/next")))->Body(), "next");
}

TEST_F(NetworkTest, UdpTakesOneAnswerOrTimesOut) {
    const LoopbackSocket responder(SOCK_DGRAM);
    const auto answered = network.UdpExchange("localhost", responder.Port(), "ping", TimeSpan::FromSeconds(10));
    char question[16] = {};
    sockaddr from{};
    socklen_t size = sizeof from;
    // Reads at most 15 bytes, so the zeroed buffer stays terminated for the comparison below. The
    // loop does not call `Update`, so the question has to go out without it.
    ASSERT_TRUE(Eventually([&] { return recvfrom(responder.Number(), question, 15, MSG_DONTWAIT, &from, &size) > 0; }));
    // The zero inside the answer checks that its length is kept.
    sendto(responder.Number(), "po\0ng", 5, 0, &from, size);
    EXPECT_STREQ(question, "ping");
    EXPECT_EQ(Finished(answered)->Body(), std::string("po\0ng", 5));

    // The responder stays silent this time, so the exchange ends by its timeout.
    const auto ignored = network.UdpExchange("127.0.0.1", responder.Port(), "ping", TimeSpan::FromMilliseconds(30));
    EXPECT_EQ(Finished(ignored)->Error(), NetworkError::Timeout);
    EXPECT_EQ(Finished(network.UdpExchange("", 123, "ping", TimeSpan::FromSeconds(10)))->Error(),
              NetworkError::Connection);
}

}  // namespace
