#pragma once

#include "engine/core/TimeSpan.h"
#include "engine/platform/NetworkRequest.h"

#include <memory>
#include <optional>
#include <vector>

// Starts network requests and moves them on each frame. It does not keep them alive. Time-outs run on real time.
class Network {
public:
    // Fetches an http, https or file address. Gives up once nothing has arrived for `idleTimeout`, and once the whole
    // has taken `limit`, however steadily it comes. Once on https, it is never led to http.
    [[nodiscard]] std::shared_ptr<NetworkRequest> HttpGet(const std::string& url,
                                                          TimeSpan idleTimeout = TimeSpan::FromSeconds(15),
                                                          std::optional<TimeSpan> limit = std::nullopt);

    // Checks the certificates of https servers against these, in PEM, in place of the system's: for a server of one's
    // own. Applies to the requests started afterwards.
    void TrustOnly(std::string certificates) { _trustedCertificates = std::move(certificates); }

    // Sends one datagram to the host's first IPv4 address and takes one back. The time-out includes the name lookup.
    [[nodiscard]] std::shared_ptr<NetworkRequest> UdpExchange(std::string host, uint16_t port, std::string datagram,
                                                              TimeSpan timeout);

    void Update();
    // Blocks until every request is done.
    void FinishAll();

private:
    std::shared_ptr<NetworkRequest> Track(std::shared_ptr<NetworkRequest> request);

    std::vector<std::weak_ptr<NetworkRequest>> _running;
    std::string _trustedCertificates;
};
