/*
 * Showing the node starts a wait that hides it again once the effect ends, and OnDisable then
 * hands it back to the owner.
 */
#include "app/ParticleHandler.h"

#include "engine/animation/ParticleSystem.h"

REGISTER_COMPONENT(ParticleHandler, Component)

void ParticleHandler::Init(ParticleSystem* particleSystem, std::function<void(ParticleHandler*)> onDisable) {
    _particleSystem = particleSystem;
    _disableAction = std::move(onDisable);
}

void ParticleHandler::OnEnable() {
    if (_particleSystem && !_particleSystem->IsLooping()) StartCoroutine(HideWhenFinished());
}

void ParticleHandler::OnDisable() {
    Invoke(_disableAction, this);
}

Routine ParticleHandler::HideWhenFinished() {
    // A destroyed system leaves the handle null, which ends the wait too.
    co_await Until([this] { return !_particleSystem || !_particleSystem->IsPlaying(); });
    SetActive(false);
}
