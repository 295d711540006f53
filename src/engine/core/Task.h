#pragma once

#include <optional>
#include <type_traits>

#include "engine/core/Coroutine.h"

// Waiting is a coroutine, of one of two kinds.
//
//   Task<T>  starts when it is called and runs until it is done, awaited or not.
//   Routine  starts when given to Component::StartCoroutine or when awaited, and ends when its host is hidden.
//
// Either belongs to the Object whose member function it is (or to a first parameter of type Object&) and never resumes
// once that object is gone; whoever awaits it then ends too. Take parameters by value, and hold every other object
// across a wait by Handle. An exception travels up the chain of awaiters and is logged at its end.

template <class T>
struct TaskState : Coroutine {
    std::optional<T> result;
};

template <>
struct TaskState<void> : Coroutine {};

template <class State>
class PromiseBase {
public:
    PromiseBase() = default;

    template <class First, class... Rest>
    explicit PromiseBase(First& first, Rest&...) {
        if constexpr (std::is_base_of_v<Object, First>) {
            _owner = first.GetLife();
        } else if constexpr (requires { &First::operator(); }) {
            static_assert(std::is_copy_assignable_v<std::remove_const_t<First>>,
                          "A lambda's captures die at its first wait: write a member function.");
        }
    }

    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() { _state->SetError(std::current_exception()); }

protected:
    std::shared_ptr<State> MakeState(std::coroutine_handle<> frame) {
        auto state = std::make_shared<State>();
        state->SetFrame(frame);
        state->SetOwner(_owner);
        _state = state.get();
        return state;
    }

    State* _state = nullptr;

private:
    Life _owner = Life::Endless();
};

template <class T>
struct TaskPromiseResult : PromiseBase<TaskState<T>> {
    using PromiseBase<TaskState<T>>::PromiseBase;
    void return_value(T value) { this->_state->result = std::move(value); }
};

template <>
struct TaskPromiseResult<void> : PromiseBase<TaskState<void>> {
    using PromiseBase::PromiseBase;
    void return_void() {}
};

// Work in progress. Copies share it, any number of coroutines may await it, and awaiting it once it is done does not
// lose a frame. An empty Task<> counts as done.
template <class T = void>
class Task {
public:
    struct promise_type : TaskPromiseResult<T> {
        using TaskPromiseResult<T>::TaskPromiseResult;

        struct StartAtOnce : std::suspend_always {
            Coroutine* state;
            void await_suspend(std::coroutine_handle<>) const { state->Start(Life::Endless()); }
        };

        Task get_return_object() {
            return Task(this->MakeState(std::coroutine_handle<promise_type>::from_promise(*this)));
        }
        StartAtOnce initial_suspend() { return {{}, this->_state}; }
    };

    Task() = default;
    explicit Task(std::shared_ptr<TaskState<T>> state) : _state(std::move(state)) {}

    bool IsRunning() const { return _state && _state->IsPending(); }
    bool IsDone() const { return _state && _state->IsFinished(); }

    // Ends it where it waits, with everything that awaits it. Harmless when it is over, and from inside itself.
    void Stop() const {
        if (_state) _state->Cancel();
    }

    // Only once it is done.
    T Result() const {
        if (_state) _state->RethrowError();
        if constexpr (!std::is_void_v<T>) return _state ? _state->result.value() : T{};
    }

    auto operator co_await() const {
        struct Awaiter {
            Task task;
            bool await_ready() const { return !task._state; }
            bool await_suspend(std::coroutine_handle<>) const { return Coroutine::Current().WaitFor(*task._state); }
            T await_resume() const { return task.Result(); }
        };
        return Awaiter{*this};
    }

private:
    std::shared_ptr<TaskState<T>> _state;
};

// A task that ends when told to, for awaiting a callback. Copies share the task.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(_state); }

    template <class... Value>
    void Complete(Value&&... value) const {
        if (!_state->IsPending()) return;
        if constexpr (!std::is_void_v<T>) _state->result.emplace(std::forward<Value>(value)...);
        _state->Finish();
    }

private:
    std::shared_ptr<TaskState<T>> _state = std::make_shared<TaskState<T>>();
};

// Steps that have not been started yet. Awaiting a routine runs it as a part of the awaiting coroutine, so that
// stopping the outer one stops both.
class [[nodiscard]] Routine {
public:
    struct promise_type : TaskPromiseResult<void> {
        using TaskPromiseResult::TaskPromiseResult;
        Routine get_return_object() {
            return Routine(MakeState(std::coroutine_handle<promise_type>::from_promise(*this)));
        }
        std::suspend_always initial_suspend() { return {}; }
    };

    Routine(Routine&&) = default;

    // Runs the first step at once and the rest for as long as `host` lives.
    Task<> Start(Life host) && {
        _state->Start(std::move(host));
        return Task<>(std::move(_state));
    }

    bool await_ready() const { return false; }
    bool await_suspend(std::coroutine_handle<>) const { return Coroutine::Current().RunNested(_state); }
    void await_resume() const { _state->RethrowError(); }

private:
    explicit Routine(std::shared_ptr<TaskState<void>> state) : _state(std::move(state)) {}

    std::shared_ptr<TaskState<void>> _state;
};

// Something to co_await.
class [[nodiscard]] Wait {
public:
    Wait(std::function<bool()> condition, bool mayBeOverAtOnce)
        : _condition(std::move(condition)), _mayBeOverAtOnce(mayBeOverAtOnce) {}

    bool await_ready() const { return false; }
    bool await_suspend(std::coroutine_handle<>);
    void await_resume() const {}

private:
    std::function<bool()> _condition;
    bool _mayBeOverAtOnce;
};

// Also at time scale 0.
Wait NextFrame();

// Scaled time, and at least one frame.
Wait Seconds(float seconds);

// Ignores the time scale; no wait at all for 0.
Wait RealSeconds(float seconds);

// Asks at once, and then once a frame.
Wait Until(std::function<bool()> condition);
