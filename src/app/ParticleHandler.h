#pragma once

#include "engine/scene/Component.h"

class ParticleSystem;

// Hides its node once a particle system that does not loop has finished, and tells its owner whenever the node is
// hidden. That includes the end of the scene, so bind the callback.
class ParticleHandler : public Component {
    COMPONENT(ParticleHandler)

public:
    // Takes effect the next time the node is shown.
    void Init(ParticleSystem* particleSystem, std::function<void(ParticleHandler*)> onDisable);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine HideWhenFinished();

    Handle<ParticleSystem> _particleSystem;
    std::function<void(ParticleHandler*)> _disableAction;
};
