#pragma once

#include <algorithm>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/core/Strings.h"
#include "engine/scene/Fields.h"

// A value over time. A prefab writes it as "0: 0.6; 0.14: 1.05; 0.2: 1", or as one bare value that holds throughout.
// Numbers, vectors and colours blend from key to key; switches and sprites change at their keys.
template <class T>
struct Keys {
    struct Key {
        float time = 0;
        T value{};
    };

    std::vector<Key> keys;

    bool IsEmpty() const { return keys.empty(); }
    float Length() const { return keys.empty() ? 0 : keys.back().time; }

    // There must be a key.
    T At(float time, Ease ease = Ease::Linear) const {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return next->value;
        const Key& last = *std::prev(next);
        if constexpr (!std::is_same_v<T, bool> && !std::is_pointer_v<T>) {
            if (next != keys.end()) {
                return Lerp(last.value, next->value, Eased(ease, (time - last.time) / (next->time - last.time)));
            }
        }
        return last.value;
    }
};

template <class T>
bool ParseField(std::string_view text, Keys<T>& value) {
    value.keys.clear();
    for (std::string_view piece : Split(text, ';')) {
        if (Trim(piece).empty()) continue;
        const std::vector<std::string_view> sides = Split(piece, ':');
        typename Keys<T>::Key key;
        if (sides.size() > 2 || (sides.size() == 2 && !ParseField(sides.front(), key.time))) return false;
        if (key.time < value.Length() || !ParseField(Trim(sides.back()), key.value)) return false;
        value.keys.push_back(key);
    }
    return true;
}
