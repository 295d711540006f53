#pragma once

#include "engine/platform/Descriptor.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <stdexcept>

// A socket of type SOCK_STREAM or SOCK_DGRAM, bound to a free port of 127.0.0.1.
class LoopbackSocket : public Descriptor {
public:
    explicit LoopbackSocket(int type) : Descriptor(socket(AF_INET, type | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(Number(), generic, size) != 0 || getsockname(Number(), generic, &size) != 0) {
            throw std::runtime_error("No loopback port is free");
        }
        _port = ntohs(address.sin_port);
    }

    uint16_t Port() const { return _port; }

    // A listening socket's clients, one at a time and each answered before the next, for as long as keepServing holds.
    template <typename KeepServing, typename Answer>
    void ServeClients(KeepServing keepServing, Answer answer) const {
        while (keepServing()) {
            pollfd waiting{.fd = Number(), .events = POLLIN};
            if (poll(&waiting, 1, 20) <= 0) continue;
            const Descriptor client(accept4(Number(), nullptr, nullptr, SOCK_CLOEXEC));
            if (client.IsOpen()) answer(client.Number());
        }
    }

private:
    uint16_t _port = 0;
};
