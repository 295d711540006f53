#pragma once

#include "engine/scene/Component.h"

// What the start-up chain knows of a manager: a set-up step, then a load that is awaited before the next manager is
// made.
class ManagerBase : public Component {
public:
    virtual void Init() {}
    virtual Task<> LoadManagerAsync() { return {}; }

protected:
    void LogSetInstance() const;
};

// A manager of which the game has one, reached as `T::Inst`. ManagerRoot makes them all and keeps them across scenes.
template <class T>
class BaseManager : public ManagerBase {
public:
    static inline Handle<T> Inst;

    // The first one to ask is the one.
    void SetInstance() {
        if (Inst) return;
        LogSetInstance();
        Inst = static_cast<T*>(this);
    }

    void DestroyManager() {
        Inst = nullptr;
        GetNode()->Destroy();
    }
};
