#pragma once

#include <any>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Action.h"

// One value of any type. Every kind of text is kept as std::string, a lambda without parameters as Action, and a null
// pointer or empty callback as no value at all.
class Param {
public:
    Param() = default;

    template <class T>
    Param(T value) {
        if constexpr (std::is_null_pointer_v<T>) {
            return;
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            _value = std::string(value);
        } else if constexpr (std::is_invocable_v<T>) {
            if (Action action = std::move(value)) _value = std::move(action);
        } else if constexpr (std::is_pointer_v<T> || requires { value.target_type(); }) {
            if (value) _value = std::move(value);
        } else {
            _value = std::move(value);
        }
    }

    template <class T>
    const T* As() const {
        return std::any_cast<T>(&_value);
    }

private:
    std::any _value;
};

// Named values handed to a screen or a scene. Reading converts nothing: an int is neither a float nor an enumeration.
class Params {
public:
    Params() = default;
    Params(std::initializer_list<std::pair<const std::string, Param>> values) : _values(values) {}

    void Set(std::string key, Param value) { _values.insert_or_assign(std::move(key), std::move(value)); }
    void Clear() { _values.clear(); }

    // Copies the value out, or sets `value` to its type's default and returns false.
    template <class T>
    bool TryGet(std::string_view key, T& value) const {
        const auto found = _values.find(key);
        const T* stored = found == _values.end() ? nullptr : found->second.As<T>();
        value = stored ? *stored : T{};
        return stored != nullptr;
    }

private:
    std::map<std::string, Param, std::less<>> _values;
};
