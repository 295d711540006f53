#pragma once

#include "engine/platform/NetworkRequest.h"

#include <chrono>
#include <memory>

// The GET behind Network::HttpGet. Certificates are checked, and a redirect can never lead to a local file.
class HttpRequest : public NetworkRequest {
public:
    HttpRequest(const std::string& url, std::chrono::microseconds idleTimeout);
    ~HttpRequest() override;

private:
    struct Transfer;

    void Poll() override;
    void Finish(int result);

    std::unique_ptr<Transfer> _transfer;
    std::chrono::microseconds _idleTimeout;
    std::chrono::steady_clock::time_point _deadline;
};
