#pragma once

#include "engine/platform/NetworkRequest.h"

#include <chrono>
#include <memory>
#include <optional>

// The GET behind Network::HttpGet. Certificates are checked, and a redirect can never lead to a local file, nor from
// https to http. Without a `limit` a server that sends a byte now and then holds it for ever.
class HttpRequest : public NetworkRequest {
public:
    HttpRequest(const std::string& url, std::chrono::microseconds idleTimeout,
                std::optional<std::chrono::microseconds> limit, const std::string& trustedCertificates);
    ~HttpRequest() override;

private:
    struct Transfer;

    void Poll() override;
    void Finish(int result);

    std::unique_ptr<Transfer> _transfer;
    std::chrono::microseconds _idleTimeout;
    std::chrono::steady_clock::time_point _idleDeadline;
    std::optional<std::chrono::steady_clock::time_point> _finalDeadline;
};
