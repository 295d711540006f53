#pragma once

#include "app/EditorUtil.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

// The variants of play. The game only ever runs A.
NAMED_ENUM(GameType, int32_t, A, B);

// The root that outlives every scene. The first scene of a run has it set up the platform services and then make the
// managers, one after another, as its children. An error ends the chain where it stands, and is logged.
class ManagerRoot : public Component {
public:
    static inline Handle<ManagerRoot> Inst;

    // True once the whole start-up is over: tables, palette and settings included.
    static inline bool IsLoaded = false;

    static inline bool& BUILD_CHEAT_ACTIVE = Settings::Current.cheats;
    static inline bool& BUILD_SKIP_TUTORIAL = Settings::Current.skipTutorial;
    static inline bool& BUILD_BETA = Settings::Current.beta;
    static inline bool& BUILD_TEST_AD_ON_WIFI = Settings::Current.testAdOnWifi;
    static inline bool IS_SIMULATOR = false;

    static bool IsCheat() { return EditorUtil::IsEditor() || BUILD_CHEAT_ACTIVE; }
    static bool IsBetaBuild() { return BUILD_BETA && !EditorUtil::IsEditor(); }
    static bool IsActiveInBetaBuild() { return !IsBetaBuild(); }
    static E_VazPlatform CurrentPlatform() { return Settings::Current.platform; }

    static Task<> Load();

    // The first T that is shown, or else a new one on a node of its own.
    template <class T>
    static T* MakeSingletonObject(std::string InName, bool InIsDontDestoryOnLoad) {
        T* component = World::Find<T>();
        if (!component) component = Node::Create(std::move(InName))->AddComponent<T>();
        if (InIsDontDestoryOnLoad) component->GetNode()->KeepAcrossScenes();
        return component;
    }

    ::GameType GameType = ::GameType::A;
    void LoadGameType() { GameType = ::GameType::A; }
    void SetGameType(::GameType /*InType*/) { GameType = ::GameType::A; }

protected:
    void OnDestroy() override;

private:
    Task<> LoadVaz();
    Task<> LoadManagers();
    void LoadTableManager();

    template <class T>
    Task<> LoadManager(std::string name);
};
