#pragma once

#include "engine/scene/Component.h"

class ParticleSystem;
class SortingGroup;

// A pooled effect. With a particle system on its root it goes back by itself when the particles have stopped; otherwise
// it stays until it is killed. Whoever means to kill it later keeps a VFXHandle.
class VFXObject : public Component {
    COMPONENT(VFXObject)

public:
    void Init(std::string InName);
    void Kill();

    const std::string& Key() const { return _key; }
    Node* Tr() const { return GetNode(); }
    SortingGroup* GetSortingGroup() const { return _sortingGroup; }

private:
    friend class EffectManager;
    friend class VFXHandle;

    void OnUpdate() override;

    std::string _key;
    bool _isInit = false;
    Handle<ParticleSystem> _particleSystem;
    Handle<SortingGroup> _sortingGroup;
    Lifetime _use;
};

// One showing of an effect. It reads as null once the effect has gone back to its pool, where a plain handle would lead
// to the next user's showing.
class VFXHandle {
public:
    VFXHandle(VFXObject* effect = nullptr) : _effect(effect), _use(effect ? effect->_use.GetLife() : Life()) {}

    VFXObject* Get() const { return _use.IsAlive() ? _effect.Get() : nullptr; }
    explicit operator bool() const { return Get(); }
    Handle<VFXObject> operator->() const { return Get(); }

    // Harmless when the showing is over.
    void Kill() const {
        if (VFXObject* effect = Get()) effect->Kill();
    }

private:
    Handle<VFXObject> _effect;
    Life _use;
};
