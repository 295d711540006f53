#pragma once

#include <memory>
#include <utility>

// Says whether an object is still alive, without keeping it so.
class Life {
public:
    Life() = default;

    // The life of what has no owner.
    static Life Endless();

    bool IsAlive() const { return _alive && *_alive; }
    bool operator==(const Life&) const = default;

private:
    friend class Object;
    std::shared_ptr<bool> _alive;
};

// Anything that can be held by a Handle and can own tasks, tweens, subscriptions and callbacks, all of which end with
// it. A copy is another object with a life of its own.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    const Life& GetLife() const { return _life; }

protected:
    // From here on the object reads as destroyed.
    void EndLife();
    void BeginLife();

private:
    Life _life;
};

// An owner for work that must end sooner than the object that started it: one fill of a screen, one use of a pooled
// object.
class Lifetime : public Object {
public:
    // Ends everything owned so far.
    void Renew() {
        EndLife();
        BeginLife();
    }
};

// A callback that is skipped once `owner` is gone. Wrap whatever is handed to something longer-lived.
template <class Function>
auto Bind(const Object* owner, Function function) {
    return [life = owner ? owner->GetLife() : Life(), function = std::move(function)](auto&&... args) -> void
               requires std::is_invocable_v<const Function&, decltype(args)...>
    {
        if (life.IsAlive()) function(std::forward<decltype(args)>(args)...);
    };
}
