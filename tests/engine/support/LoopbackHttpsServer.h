/*
 * Signs its own certificate, then accepts TLS clients on a background thread and answers from a
 * map of replies that tests fill through Serve. The map is shared under a mutex, while the client
 * count and stop flag are atomic. The destructor stops and joins the thread before it frees the
 * OpenSSL objects the thread uses.
 */
#pragma once

#include "tests/engine/support/LoopbackSocket.h"

#include <fmt/format.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

// An https server on 127.0.0.1 with a certificate of its own, made afresh, that answers one client at a time on a
// thread of its own with a fixed reply by path; an unknown path gets 404. It serves a bounded number of clients within
// a bounded time and then stops by itself. A client trusts it through `Certificate()`.
class LoopbackHttpsServer {
public:
    struct Reply {
        std::string body;
        int status = 200;
        std::string headers;  // Further lines, each ending in "\r\n".
    };

    static constexpr int MOST_CLIENTS = 32;
    static constexpr std::chrono::seconds LIFETIME{60};

    LoopbackHttpsServer()
        : _key(EVP_EC_gen("P-256")), _certificate(X509_new()), _context(SSL_CTX_new(TLS_server_method())) {
        MakeCertificate();
        SSL_CTX_use_certificate(_context, _certificate);
        SSL_CTX_use_PrivateKey(_context, _key);
        listen(_socket.Number(), SOMAXCONN);
        // Comes last, since the thread uses the context and the listening socket at once.
        _thread = std::thread([this] { Run(); });
    }
    ~LoopbackHttpsServer() {
        _stopping = true;
        // An idle thread sees the flag within one 20 ms poll; one that is busy with a client
        // finishes that answer first.
        _thread.join();
        SSL_CTX_free(_context);
        X509_free(_certificate);
        EVP_PKEY_free(_key);
    }

    std::string Url(std::string_view path = "") const {
        return fmt::format("https://127.0.0.1:{}{}", _socket.Port(), path);
    }

    // In PEM.
    std::string Certificate() const {
        BIO* memory = BIO_new(BIO_s_mem());
        PEM_write_bio_X509(memory, _certificate);
        char* bytes = nullptr;
        const long size = BIO_get_mem_data(memory, &bytes);
        // The bytes belong to the BIO, so they are copied before it is freed.
        std::string text(bytes, static_cast<size_t>(size));
        BIO_free(memory);
        return text;
    }

    // `path` starts with a slash and has no query.
    void Serve(const std::string& path, Reply reply) {
        const std::lock_guard guard(_mutex);
        _replies[path] = std::move(reply);
    }

    // Counts accepted connections, including those whose handshake fails, as when a client rejects
    // the certificate.
    int ClientCount() const { return _clients; }

private:
    void MakeCertificate() {
        // The value 2 stands for X.509 version 3, which extensions require.
        X509_set_version(_certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(_certificate), 1);
        // Valid from a minute ago, which tolerates small clock differences, until an hour from
        // now, well beyond LIFETIME.
        X509_gmtime_adj(X509_getm_notBefore(_certificate), -60);
        X509_gmtime_adj(X509_getm_notAfter(_certificate), 3600);
        X509_set_pubkey(_certificate, _key);
        X509_NAME* name = X509_get_subject_name(_certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Subject and issuer are the same, so the certificate is its own root and a client needs
        // just this one.
        X509_set_issuer_name(_certificate, name);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, _certificate, _certificate, nullptr, nullptr, 0);
        // Clients that connect to an address match it against an IP entry among the alternative
        // names, not a DNS one.
        for (const auto& [nid, value] :
             {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
            X509_add_ext(_certificate, extension, -1);
            // X509_add_ext stored a copy, so this one is still ours to free.
            X509_EXTENSION_free(extension);
        }
        // The signature covers all the fields above, so a change after this line would invalidate
        // it.
        X509_sign(_certificate, _key, EVP_sha256());
    }

    void Run() {
        const auto end = std::chrono::steady_clock::now() + LIFETIME;
        _socket.ServeClients(
            [&] { return !_stopping && _clients < MOST_CLIENTS && std::chrono::steady_clock::now() < end; },
            [&](int client) {
                // Counted before the answer, so a client that has its reply is already included.
                ++_clients;
                Answer(client);
            });
    }

    void Answer(int client) {
        // Limits each blocking read or write to five seconds; otherwise a silent client would hold
        // the only thread, and the destructor with it.
        const timeval patience{.tv_sec = 5};
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        SSL* connection = SSL_new(_context);
        SSL_set_fd(connection, client);
        std::string request;
        if (SSL_accept(connection) == 1) {
            char block[1024];
            // Reads up to the blank line that ends the headers; a body is not waited for. The size
            // limit ends a request that never gets there.
            while (!request.ends_with("\r\n\r\n") && request.size() < 65536) {
                const int count = SSL_read(connection, block, sizeof block);
                if (count <= 0) break;
                request.append(block, static_cast<size_t>(count));
            }
        }
        if (request.ends_with("\r\n\r\n")) {
            // For "GET /a?b=1 HTTP/1.1" start is 4, target is "/a?b=1" and the lookup uses "/a".
            const size_t start = request.find(' ') + 1;
            const std::string target = request.substr(start, request.find(' ', start) - start);
            const Reply reply = Find(target.substr(0, target.find('?')));
            const std::string answer =
                fmt::format("HTTP/1.1 {} -\r\nContent-Length: {}\r\nConnection: close\r\n{}\r\n{}", reply.status,
                            reply.body.size(), reply.headers, reply.body);
            SSL_write(connection, answer.data(), static_cast<int>(answer.size()));
            SSL_shutdown(connection);
        }
        SSL_free(connection);
    }

    // Returns a copy made under the lock, so a later Serve cannot change a reply while it is being
    // sent.
    Reply Find(const std::string& path) {
        const std::lock_guard guard(_mutex);
        return _replies.contains(path) ? _replies[path] : Reply{"Not found", 404};
    }

    EVP_PKEY* _key;
    X509* _certificate;
    SSL_CTX* _context;
    LoopbackSocket _socket{SOCK_STREAM};
    mutable std::mutex _mutex;
    std::map<std::string, Reply> _replies;
    std::atomic<int> _clients = 0;
    std::atomic<bool> _stopping = false;
    std::thread _thread;
};
