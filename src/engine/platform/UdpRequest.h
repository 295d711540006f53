#pragma once

#include "engine/platform/NetworkRequest.h"

#include <chrono>
#include <future>

// The exchange behind Network::UdpExchange. A name lookup cannot be interrupted, so the work is done by a thread that
// shares nothing with the request and simply runs out if the request goes first.
class UdpRequest : public NetworkRequest {
public:
    UdpRequest(std::string host, uint16_t port, std::string datagram, std::chrono::microseconds timeout);

private:
    struct Answer {
        NetworkError error;
        std::string text;  // The datagram, or the reason.
    };

    static Answer Exchange(const std::string& host, uint16_t port, const std::string& datagram,
                           std::chrono::steady_clock::time_point deadline);
    void Poll() override;

    std::chrono::steady_clock::time_point _deadline;
    std::future<Answer> _answer;
};
