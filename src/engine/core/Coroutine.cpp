/*
 * Runs coroutines from one shared list: Start enters a body at once, and each StepAll resumes
 * those whose condition holds and removes the ended ones. A coroutine that waits for another has
 * no condition; the other's Finish resumes it and the other's Cancel cancels it in turn. Step and
 * Resume check IsAlive first, so a dead owner or host cancels the coroutine before more of its
 * body runs.
 */
#include "engine/core/Coroutine.h"

#include <utility>

#include "engine/core/Action.h"
#include "engine/core/Time.h"

namespace {

std::vector<std::shared_ptr<Coroutine>>& Started() {
    static auto* started = new std::vector<std::shared_ptr<Coroutine>>;
    return *started;
}

Coroutine* executing = nullptr;

}  // namespace

Coroutine::~Coroutine() {
    if (_frame) _frame.destroy();
}

void Coroutine::StepAll() {
    // By index and with a copy of the pointer, because a step may start coroutines and so
    // reallocate the list.
    for (size_t i = 0; i < Started().size(); ++i) {
        const std::shared_ptr<Coroutine> coroutine = Started()[i];
        coroutine->Step();
    }

    std::vector<std::shared_ptr<Coroutine>> ended;
    for (auto& coroutine : Started()) {
        if (coroutine->_status != Status::Pending) ended.push_back(std::move(coroutine));
    }
    std::erase(Started(), nullptr);
    for (const auto& coroutine : ended) {
        if (coroutine->_error && !coroutine->_isErrorSeen) LogException(coroutine->_error);
    }
}

void Coroutine::CancelAll() {
    // Destructors in a cancelled coroutine may start new ones.
    while (!Started().empty()) {
        for (const auto& coroutine : std::exchange(Started(), {})) coroutine->Cancel();
    }
}

size_t Coroutine::RunningCount() {
    // Ended coroutines count until they are swept.
    return Started().size();
}

Coroutine& Coroutine::Current() {
    return *executing;
}

void Coroutine::Start(Life host) {
    _host = std::move(host);
    Started().push_back(shared_from_this());
    Resume();
}

void Coroutine::Cancel() {
    if (_status != Status::Pending) return;
    // Keeps the object alive if the calls below drop the last other reference.
    const auto self = shared_from_this();
    _status = Status::Cancelled;
    if (const auto nested = std::move(_nested)) nested->Cancel();
    // A running frame must not be destroyed; Resume or Step releases it once control is back.
    if (!_isExecuting) Release();
    for (const auto& awaiter : std::exchange(_awaiters, {})) {
        if (const auto waiting = awaiter.lock()) waiting->Cancel();
    }
}

void Coroutine::Finish() {
    if (_status != Status::Pending) return;
    const auto self = shared_from_this();
    _status = Status::Finished;
    Release();
    for (const auto& awaiter : std::exchange(_awaiters, {})) {
        if (const auto waiting = awaiter.lock()) waiting->Resume();
    }
}

bool Coroutine::IsAlive() const {
    if (_status == Status::Cancelled || !_owner.IsAlive() || !_host.IsAlive()) return false;
    const auto outer = _outer.lock();
    return !outer || outer->IsAlive();
}

void Coroutine::RethrowError() {
    _isErrorSeen = true;
    if (_error) std::rethrow_exception(_error);
}

bool Coroutine::WaitUntil(std::function<bool()> condition) {
    _condition = std::move(condition);
    _waitingSinceFrame = Time::Frame();
    return true;
}

bool Coroutine::WaitFor(Coroutine& other) {
    if (other.IsFinished()) return !IsAlive();
    if (other._status == Status::Cancelled) {
        Cancel();
    } else {
        other._awaiters.push_back(weak_from_this());
    }
    return true;
}

bool Coroutine::RunNested(const std::shared_ptr<Coroutine>& nested) {
    _nested = nested;
    nested->_outer = weak_from_this();
    nested->Start(_host);
    // Start may already have finished or cancelled it, and WaitFor handles both.
    return WaitFor(*nested);
}

void Coroutine::Step() {
    if (_status != Status::Pending) return;
    if (!IsAlive()) return Cancel();
    // A new condition is first asked in a later frame.
    if (!_condition || _waitingSinceFrame == Time::Frame()) return;

    // The condition is game code too, and may cancel the coroutine that holds it.
    bool isOver = false;
    _isExecuting = true;
    try {
        isOver = _condition();
    } catch (...) {
        LogException(std::current_exception());
        Cancel();
    }
    _isExecuting = false;
    if (_status == Status::Cancelled) return Release();
    if (isOver) Resume();
}

void Coroutine::Resume() {
    if (!IsAlive()) return Cancel();
    const auto self = shared_from_this();
    _condition = nullptr;
    _isExecuting = true;
    // Bodies can resume one another, so the interrupted one is put back afterwards.
    Coroutine* const interrupted = std::exchange(executing, this);
    _frame.resume();
    executing = interrupted;
    _isExecuting = false;

    if (_status == Status::Cancelled) {
        Release();
    } else if (_frame.done()) {
        Finish();
    }
}

void Coroutine::Release() {
    _condition = nullptr;
    _nested = nullptr;
    // _frame is cleared first, as destructors in the frame may lead back here.
    if (const auto frame = std::exchange(_frame, nullptr)) frame.destroy();
}
