#pragma once

#include <fmt/format.h>

#include "app/PlayerPrefsManager.h"
#include "tests/playtest/Target.h"
#include "tests/support/GameTest.h"
#include "ui/lobby/MainScene.h"
#include "userdata/UserDataManager.h"

// The real lobby, for a player at a given level.
class LobbyTest : public GameTest {
protected:
    void StartAt(int level) {
        Start("MainScene");
        Run(fmt::format("reach-level {}", level));
    }

    // Loads the lobby anew, and stops where the loading popup has gone.
    void BeginArrival(Params arrival) {
        const Handle<MainScene> previous = MainScene::Inst;
        SceneMoveManager::Inst->MoveScene(SceneMoveManager::E_SceneType::Main, std::move(arrival));
        game->Await([&] { return !previous && IsShown("UI_Base_Main_Lobby"); }, "the lobby");
        game->Await([] { return !IsShown("UI_Popup_Common_Loading"); }, "the loading popup to go");
    }

    static bool IsShown(std::string_view target) { return !Target::FindAll(target).empty(); }
    static UserDataManager& User() { return *UserDataManager::Inst; }
    static PlayerPrefsManager& Prefs() { return *PlayerPrefsManager::Inst; }
};
