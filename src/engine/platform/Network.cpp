/*
 * Starts requests and drives them from Update, which has to be called regularly, since an
 * HttpRequest moves on only when it is polled. The list holds weak pointers: the caller owns the
 * request, and once it lets go, the next Update takes the entry off the list.
 */
#include "engine/platform/Network.h"

#include "engine/platform/HttpRequest.h"
#include "engine/platform/UdpRequest.h"

#include <thread>

namespace {

std::chrono::microseconds ToDuration(TimeSpan span) {
    // Ten ticks make a microsecond, and the remainder is dropped: 25 ticks give 2.
    return std::chrono::microseconds(span.Ticks() / 10);
}

}  // namespace

std::shared_ptr<NetworkRequest> Network::HttpGet(const std::string& url, TimeSpan idleTimeout,
                                                 std::optional<TimeSpan> limit) {
    std::optional<std::chrono::microseconds> whole;
    if (limit) whole = ToDuration(*limit);
    return Track(std::make_shared<HttpRequest>(url, ToDuration(idleTimeout), whole, _trustedCertificates));
}

std::shared_ptr<NetworkRequest> Network::UdpExchange(std::string host, uint16_t port, std::string datagram,
                                                     TimeSpan timeout) {
    return Track(std::make_shared<UdpRequest>(std::move(host), port, std::move(datagram), ToDuration(timeout)));
}

std::shared_ptr<NetworkRequest> Network::Track(std::shared_ptr<NetworkRequest> request) {
    _running.push_back(request);
    return request;
}

void Network::Update() {
    std::erase_if(_running, [](const std::weak_ptr<NetworkRequest>& tracked) {
        const auto request = tracked.lock();
        if (request) request->Poll();
        return !request || request->IsDone();
    });
}

void Network::FinishAll() {
    // Blocks until each request is done or let go; the short sleep keeps the wait from using up a
    // core.
    while (!_running.empty()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Update();
    }
}
