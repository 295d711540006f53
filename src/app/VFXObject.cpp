/*
 * Sets up a pooled effect once and hands it back to EffectManager when its particles stop or when
 * it is killed.
 */
#include "app/VFXObject.h"

#include "app/EffectManager.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/scene/SortingGroup.h"

REGISTER_COMPONENT(VFXObject, Component)

void VFXObject::Init(std::string InName) {
    // Later calls change nothing, so the effect keeps its first key.
    if (std::exchange(_isInit, true)) return;
    _key = std::move(InName);
    _particleSystem = GetComponent<ParticleSystem>();
    _sortingGroup = GetComponent<SortingGroup>();
    if (!_sortingGroup) _sortingGroup = Tr()->AddComponent<SortingGroup>();
    _sortingGroup->SetSortAtRoot(true);
}

void VFXObject::Kill() {
    // An inactive effect is not handed back again.
    if (IsActiveSelf()) EffectManager::Inst->KillVFX(this);
}

void VFXObject::OnUpdate() {
    if (_particleSystem && !_particleSystem->IsPlaying()) Kill();
}
