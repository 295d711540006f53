#pragma once

#include "tests/engine/support/LoopbackSocket.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

// A web server on 127.0.0.1 that answers one client at a time on a thread of its own. An unknown path gets 404. It
// serves a bounded number of clients within a bounded time and then stops by itself.
class LoopbackHttpServer {
public:
    static constexpr int MOST_CLIENTS = 64;
    static constexpr std::chrono::seconds LIFETIME{120};

    struct Reply {
        std::string body;
        int status = 200;
        std::string headers;                   // Further lines, each ending in "\r\n".
        size_t stopAfter = std::string::npos;  // Announces the whole body but sends only this much of it,
        bool stall = false;                    // and then keeps the line open instead of hanging up.
        std::chrono::milliseconds pausePerByte{};
    };

    LoopbackHttpServer() {
        listen(_socket.Number(), SOMAXCONN);
        _thread = std::thread([this] { Run(); });
    }
    ~LoopbackHttpServer() {
        _stopping = true;
        shutdown(_socket.Number(), SHUT_RDWR);
        _thread.join();
    }

    std::string Url(std::string_view path = "") const {
        return fmt::format("http://127.0.0.1:{}{}", _socket.Port(), path);
    }

    // `path` starts with a slash. Without a query it also answers for any query.
    void Serve(const std::string& path, Reply reply) {
        const std::lock_guard guard(_mutex);
        _replies[path] = std::move(reply);
    }

    std::vector<std::string> RequestedPaths() const {
        const std::lock_guard guard(_mutex);
        return _requestedPaths;
    }

private:
    void Run() {
        int clients = 0;
        _socket.ServeClients([&] { return clients < MOST_CLIENTS && IsServing(); },
                             [&](int client) {
                                 ++clients;
                                 Answer(client);
                             });
    }

    bool IsServing() const { return !_stopping && std::chrono::steady_clock::now() < _end; }

    void Answer(int client) {
        std::string request;
        while (!request.ends_with("\r\n\r\n")) {
            if (!ReadMore(client, request)) return;
        }
        const size_t start = request.find(' ') + 1;
        const Reply reply = TakeRequest(request.substr(start, request.find(' ', start) - start));

        Send(client, fmt::format("HTTP/1.1 {} -\r\nContent-Length: {}\r\nConnection: close\r\n{}\r\n", reply.status,
                                 reply.body.size(), reply.headers));
        const std::string_view body = std::string_view(reply.body).substr(0, reply.stopAfter);
        const size_t step = reply.pausePerByte.count() > 0 ? 1 : body.size();
        for (size_t at = 0; at < body.size() && IsServing(); at += step) {
            std::this_thread::sleep_for(reply.pausePerByte);
            if (!Send(client, body.substr(at, step))) return;
        }
        while (reply.stall && ReadMore(client, request)) {
        }
    }

    Reply TakeRequest(const std::string& path) {
        const std::lock_guard guard(_mutex);
        _requestedPaths.push_back(path);
        const std::string key = _replies.contains(path) ? path : path.substr(0, path.find('?'));
        return _replies.contains(key) ? _replies[key] : Reply{"Not found", 404};
    }

    // False once the client has hung up or the server is stopping.
    bool ReadMore(int client, std::string& request) const {
        char block[1024];
        const ssize_t count = recv(client, block, sizeof block, MSG_DONTWAIT);
        if (count > 0) request.append(block, static_cast<size_t>(count));
        if (count < 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return count != 0 && IsServing();
    }

    // False once the client has hung up.
    static bool Send(int client, std::string_view bytes) {
        return send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

    LoopbackSocket _socket{SOCK_STREAM};
    mutable std::mutex _mutex;
    std::map<std::string, Reply> _replies;
    std::vector<std::string> _requestedPaths;
    std::atomic<bool> _stopping = false;
    const std::chrono::steady_clock::time_point _end = std::chrono::steady_clock::now() + LIFETIME;
    std::thread _thread;
};
