#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

// The state behind a Task or a Routine, and the scheduler that steps them all. Game code uses Task.h.
//
// A coroutine is resumed only while its owner and its host live. Otherwise it is cancelled: its frame is destroyed at
// the point where it waits, and whoever awaits it is cancelled in turn.
class Coroutine : public std::enable_shared_from_this<Coroutine> {
public:
    virtual ~Coroutine();

    // Resumes, in start order, every coroutine whose wait is over.
    static void StepAll();
    static void CancelAll();
    static size_t RunningCount();

    // The one whose code is executing.
    static Coroutine& Current();

    void SetFrame(std::coroutine_handle<> frame) { _frame = frame; }
    void SetOwner(Life owner) { _owner = std::move(owner); }
    void SetError(std::exception_ptr error) { _error = std::move(error); }

    // Runs the first step at once.
    void Start(Life host);
    void Cancel();

    // Ends it with success and resumes those that await it.
    void Finish();

    bool IsAlive() const;
    bool IsPending() const { return _status == Status::Pending && IsAlive(); }
    bool IsFinished() const { return _status == Status::Finished; }
    void RethrowError();

    // The ways to wait. Each returns whether the coroutine must suspend.
    bool WaitUntil(std::function<bool()> condition);
    bool WaitFor(Coroutine& other);
    bool RunNested(const std::shared_ptr<Coroutine>& nested);

private:
    enum class Status { Pending, Finished, Cancelled };

    void Step();
    void Resume();
    void Release();

    std::coroutine_handle<> _frame;
    Status _status = Status::Pending;
    bool _isExecuting = false;
    Life _owner = Life::Endless();
    Life _host = Life::Endless();
    std::function<bool()> _condition;
    int64_t _waitingSinceFrame = 0;
    std::shared_ptr<Coroutine> _nested;
    std::weak_ptr<Coroutine> _outer;
    std::vector<std::weak_ptr<Coroutine>> _awaiters;
    std::exception_ptr _error;
    bool _isErrorSeen = false;
};
