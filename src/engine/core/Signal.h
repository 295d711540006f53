#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

// An event with any number of listeners, called in the order they subscribed. A listener belongs to an owner and goes
// with it. Listeners may subscribe, unsubscribe or destroy the signal while it is being raised.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    void Subscribe(const Object* owner, Listener listener) {
        // Sweeping only when the list is about to grow keeps a burst of subscriptions linear.
        if (_slots.size() == _slots.capacity()) {
            std::erase_if(_slots, [](const auto& slot) { return !slot->owner.IsAlive(); });
        }
        if (owner && listener) _slots.push_back(std::make_shared<Slot>(Slot{owner->GetLife(), std::move(listener)}));
    }

    // Removes every listener of this owner.
    void Unsubscribe(const Object* owner) {
        for (const auto& slot : _slots) {
            if (owner && slot->owner == owner->GetLife()) slot->owner = {};
        }
    }

    void Clear() { _slots.clear(); }

    bool HasListeners() const {
        return std::ranges::any_of(_slots, [](const auto& slot) { return slot->owner.IsAlive(); });
    }

    void Raise(Args... args) const {
        for (const auto slots = _slots; const auto& slot : slots) {
            if (slot->owner.IsAlive()) slot->listener(args...);
        }
    }

private:
    struct Slot {
        Life owner;
        Listener listener;
    };

    std::vector<std::shared_ptr<Slot>> _slots;
};
