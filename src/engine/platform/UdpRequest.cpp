/*
 * Sends a datagram and waits for the answer on a detached thread, while the owner polls for the
 * outcome. The constructor fixes one deadline for both sides; Exchange returns its Answer through
 * a future, which Poll reads without blocking. Poll checks the deadline itself, since a name
 * lookup may outlast it.
 */
#include "engine/platform/UdpRequest.h"

#include "engine/platform/Descriptor.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <thread>

using namespace std::chrono;

namespace {

// More than a UDP datagram over IPv4 can carry, so none is cut short.
constexpr size_t LARGEST_DATAGRAM = 65536;
constexpr const char* NO_ANSWER = "No answer in time";

// Loops because a signal can end poll early. An error on the socket also gives true, and recv then
// reports it.
bool AwaitInput(int socket, steady_clock::time_point deadline) {
    while (steady_clock::now() < deadline) {
        pollfd input{socket, POLLIN, 0};
        // Rounded up, so that the last part of a millisecond does not become a busy loop of zero
        // waits. The clamp matters if the deadline passes in between: a negative time-out would
        // make poll wait for ever.
        const auto left = ceil<milliseconds>(deadline - steady_clock::now()).count();
        if (poll(&input, 1, static_cast<int>(std::clamp<int64_t>(left, 0, INT32_MAX))) > 0) return true;
    }
    return false;
}

}  // namespace

UdpRequest::UdpRequest(std::string host, uint16_t port, std::string datagram, microseconds timeout)
    : _deadline(steady_clock::now() + timeout) {
    // Unlike a future from std::async, this one does not wait in its destructor, so dropping the
    // request never blocks.
    std::packaged_task task(Exchange);
    _answer = task.get_future();
    std::thread(std::move(task), std::move(host), port, std::move(datagram), _deadline).detach();
}

UdpRequest::Answer UdpRequest::Exchange(const std::string& host, uint16_t port, const std::string& datagram,
                                        steady_clock::time_point deadline) {
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found)) {
        return {NetworkError::Connection, gai_strerror(error)};
    }
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, freeaddrinfo);
    // Reads errno, so it must be called straight after the call that failed.
    const auto failure = [] { return Answer{NetworkError::Connection, std::generic_category().message(errno)}; };

    // Non-blocking, because poll may announce a datagram that the system then discards; recv would
    // otherwise wait past the deadline.
    const Descriptor link(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    // Connecting a UDP socket sends nothing; it limits what is received to this one address.
    if (!link.IsOpen() || connect(link.Number(), address->ai_addr, address->ai_addrlen) != 0) return failure();
    if (send(link.Number(), datagram.data(), datagram.size(), 0) < 0) return failure();
    if (!AwaitInput(link.Number(), deadline)) return {NetworkError::Timeout, NO_ANSWER};

    std::string buffer(LARGEST_DATAGRAM, '\0');
    const ssize_t size = recv(link.Number(), buffer.data(), buffer.size(), 0);
    if (size < 0) return failure();
    return {NetworkError::None, buffer.substr(0, static_cast<size_t>(size))};
}

void UdpRequest::Poll() {
    // Looked at before the deadline, so an answer that is ready counts even when the frame comes
    // late. get() works only once, so a finished request must not be polled again.
    if (_answer.wait_for(0s) == std::future_status::ready) {
        Answer answer = _answer.get();
        if (answer.error == NetworkError::None) return Succeed(std::move(answer.text));
        Fail(answer.error, std::move(answer.text));
    } else if (steady_clock::now() > _deadline) {
        Fail(NetworkError::Timeout, NO_ANSWER);
    }
}
