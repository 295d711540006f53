#pragma once

#include "engine/core/Enum.h"

#include <string>

// Connection: no answer could be had, a missing file included. Protocol: the server answered with a status of 400 or
// more. Data: the answer was too large or could not be decoded.
NAMED_ENUM(NetworkError, int32_t, None, Connection, Timeout, Protocol, Data);

// One question to a server, looked at by its owner each frame. It changes only inside the platform's Update, so it is
// never done in the frame that made it. Destroying it cancels it.
class NetworkRequest {
public:
    virtual ~NetworkRequest() = default;

    bool IsDone() const { return _isDone; }
    bool Succeeded() const { return _isDone && _error == NetworkError::None; }
    NetworkError Error() const { return _error; }
    const std::string& ErrorText() const { return _errorText; }
    // From 0 to 1. Stays 0 until the end when the server does not announce a size.
    float Progress() const { return Succeeded() ? 1 : _progress; }
    // The HTTP status, or 0 where there is none.
    int Status() const { return _status; }
    // The bytes of the answer once it has succeeded; otherwise empty.
    const std::string& Body() const { return _body; }

protected:
    friend class Network;

    // Does what can be done without waiting.
    virtual void Poll() = 0;

    void Succeed(std::string body) {
        _isDone = true;
        _body = std::move(body);
    }
    void Fail(NetworkError error, std::string text) {
        _isDone = true;
        _error = error;
        _errorText = std::move(text);
    }

    float _progress = 0;
    int _status = 0;

private:
    bool _isDone = false;
    NetworkError _error = NetworkError::None;
    std::string _errorText;
    std::string _body;
};
