#pragma once

#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

// A single read-only data asset: the prefab `T::ASSET_NAME`, kept for the whole run as `T::Instance`.
template <class T>
class ScriptableBase : public Component {
public:
    static inline Handle<T> Instance;

    static void InitLocal() {
        if (Instance) Instance->GetNode()->Destroy();
        const Prefab* asset = Assets::LoadPrefab(T::ASSET_NAME);
        Instance = asset ? asset->Instantiate<T>(nullptr) : nullptr;
        Instance->GetNode()->KeepAcrossScenes();
    }
};
