#pragma once

#include <type_traits>

#include "engine/core/Object.h"

[[noreturn]] void ThrowEmptyHandle(const char* where);

// A pointer that reads as null once its object is destroyed. Keep handles; pass plain pointers. Going through an empty
// handle throws, which ends the running task or event with a logged error. T is an Object, or an interface that one
// implements.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(U* object) : _pointer(object) {
        if constexpr (std::is_base_of_v<Object, U>) {
            if (object) _life = object->GetLife();
        } else {
            if (object) _life = dynamic_cast<const Object&>(*object).GetLife();
        }
    }

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return _life.IsAlive() ? _pointer : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        if (!_life.IsAlive()) ThrowEmptyHandle(__PRETTY_FUNCTION__);
        return _pointer;
    }

    // The object if it is a U, else null.
    template <class U>
    U* As() const {
        return dynamic_cast<U*>(Get());
    }

private:
    T* _pointer = nullptr;
    Life _life;
};

template <class T>
Handle(T*) -> Handle<T>;
