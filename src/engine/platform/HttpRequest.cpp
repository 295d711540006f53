/*
 * Runs one GET through libcurl without blocking. The constructor sets up the transfer and its
 * deadlines; each Poll then moves it on a little, and libcurl calls Receive and CheckHop from
 * within that call. When the transfer ends or a deadline passes, Poll calls Finish, which takes
 * the Transfer away and reports one result, so Poll must not run again afterwards. Destroying the
 * request earlier cancels the transfer.
 */
#include "engine/platform/HttpRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

constexpr size_t LARGEST_BODY = 256 << 20;

// Returning anything but `count` makes libcurl stop with CURLE_WRITE_ERROR, which Finish reports
// as bad data. The unnamed size is 1 by libcurl's rule, so `count` is in bytes.
size_t Receive(char* bytes, size_t, size_t count, void* destination) {
    auto& received = *static_cast<std::string*>(destination);
    if (received.size() + count > LARGEST_BODY) return 0;
    received.append(bytes, count);
    return count;
}

// A proxy could not reach a server on this machine.
std::string HostsWithoutProxy() {
    // Setting CURLOPT_NOPROXY replaces what libcurl would read from the environment, so the user's
    // own list is read here and added.
    const char* hosts = std::getenv("no_proxy");
    if (!hosts) hosts = std::getenv("NO_PROXY");
    // The star means every host only when it stands alone, so nothing may be put before it.
    if (hosts && std::string_view(hosts) == "*") return hosts;
    return std::string("localhost,127.0.0.1,::1,") + (hosts ? hosts : "");
}

bool IsSecure(std::string_view url) {
    constexpr std::string_view SCHEME = "https:";
    return url.size() >= SCHEME.size() && std::ranges::equal(url.substr(0, SCHEME.size()), SCHEME, [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

}  // namespace

// libcurl holds raw pointers to this object and to `received`, so it lives on the heap and must
// not move while the transfer runs.
struct HttpRequest::Transfer {
    CURLM* multi = curl_multi_init();
    CURL* easy = curl_easy_init();
    std::string received;
    bool wasSecure = false;

    // Before each request of a chain of redirects: once one hop was secure, a plain one is refused before it is sent.
    static int CheckHop(void* self, char*, char*, int, int) {
        auto& transfer = *static_cast<Transfer*>(self);
        const char* url = "";
        curl_easy_getinfo(transfer.easy, CURLINFO_EFFECTIVE_URL, &url);
        if (IsSecure(url)) transfer.wasSecure = true;
        return transfer.wasSecure && !IsSecure(url) ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
    }

    ~Transfer() {
        // libcurl wants the easy handle out of the multi handle before either is cleaned up.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }
};

HttpRequest::HttpRequest(const std::string& url, std::chrono::microseconds idleTimeout,
                         std::optional<std::chrono::microseconds> limit, const std::string& trustedCertificates)
    : _idleTimeout(idleTimeout), _idleDeadline(std::chrono::steady_clock::now() + idleTimeout) {
    if (limit) _finalDeadline = std::chrono::steady_clock::now() + *limit;
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    _transfer = std::make_unique<Transfer>();
    CURL* easy = _transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // An https address may be redirected to https only; CheckHop covers a chain that starts at
    // http and turns secure on the way.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, IsSecure(url) ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
    curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, Transfer::CheckHop);
    curl_easy_setopt(easy, CURLOPT_PREREQDATA, _transfer.get());
    // libcurl copies its string options, so this temporary may go at once.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    if (!trustedCertificates.empty()) {
        curl_blob certificates{const_cast<char*>(trustedCertificates.data()), trustedCertificates.size(),
                               CURL_BLOB_COPY};
        curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &certificates);
        // Without these two the default certificates would be accepted beside the given ones.
        curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    }
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Cancelling must not wait for a name lookup that hangs.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    // We read only once a frame, so read a lot at a time.
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, 512L << 10);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &_transfer->received);
    curl_multi_add_handle(_transfer->multi, easy);
}

HttpRequest::~HttpRequest() = default;

void HttpRequest::Poll() {
    const size_t sizeBefore = _transfer->received.size();
    int count = 0;
    if (curl_multi_perform(_transfer->multi, &count) != CURLM_OK) return Finish(CURLE_FAILED_INIT);
    // Asked before the deadlines, so a transfer that ends in this very call counts even when it is
    // late.
    if (const CURLMsg* message = curl_multi_info_read(_transfer->multi, &count)) return Finish(message->data.result);

    const size_t size = _transfer->received.size();
    const auto now = std::chrono::steady_clock::now();
    if (size > sizeBefore) _idleDeadline = now + _idleTimeout;
    if (now > _idleDeadline || (_finalDeadline && now > *_finalDeadline)) return Finish(CURLE_OPERATION_TIMEDOUT);

    curl_off_t total = 0;
    curl_easy_getinfo(_transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // The total is -1 while the length is unknown, and the progress then stays as it was.
    if (total > 0) _progress = static_cast<float>(size) / static_cast<float>(total);
}

void HttpRequest::Finish(int result) {
    const auto transfer = std::move(_transfer);
    long status = 0;
    curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
    _status = static_cast<int>(status);

    const char* reason = curl_easy_strerror(static_cast<CURLcode>(result));
    // CURLOPT_FAILONERROR makes a status such as 404 an error of libcurl too; if this were tested
    // last, it would come out as Connection.
    if (status >= 400) return Fail(NetworkError::Protocol, fmt::format("HTTP status {}", status));
    if (result == CURLE_OK) return Succeed(std::move(transfer->received));
    if (result == CURLE_OPERATION_TIMEDOUT) return Fail(NetworkError::Timeout, reason);
    const bool badData = result == CURLE_WRITE_ERROR || result == CURLE_BAD_CONTENT_ENCODING;
    Fail(badData ? NetworkError::Data : NetworkError::Connection, reason);
}
