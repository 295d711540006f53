/*
 * Raises a count, up to ComboMax, on each AddCombo while EnableCombo is set, and drops it to 0
 * when the wait after the last one runs out. AddCombo renews the wait before it reports, and both
 * the timeout and ResetCombo end in KillRunningCombo.
 */
#include "game/kitchen/ComboHandler.h"

#include "data/TableManager.h"
#include "game/kitchen/BoostHandler.h"
#include "game/stage/GameRoutineHandler.h"
#include "game/stage/GameScene.h"

void ComboHandler::SetEvents(ComboAddDelegate onAdd, ComboExitDelegate onExit) {
    OnComboAdd = std::move(onAdd);
    OnComboExit = std::move(onExit);
}

void ComboHandler::AddCombo() {
    if (!EnableCombo) return;
    CurrentCombo = std::min(CurrentCombo + 1, TableManager::Config_Setting->ComboMax);
    RestartWindow();
    if (CurrentCombo >= SHORTEST_COMBO) Invoke(OnComboAdd, CurrentCombo);
}

void ComboHandler::RestartWindow() {
    GameScene* scene = GameScene::Inst;
    _comboWaitTime = TableManager::Config_Setting->ComboKeepTime;
    if (scene->Boost->IsBoostRunning(E_BoostAttribute::KeepCombo)) _comboWaitTime *= 2;

    if (ComboRoutine && ComboRoutine->IsRunning()) {
        ComboRoutine->Reset();
        return;
    }
    // The closure reads _comboWaitTime on each step, so resetting a running window also applies a
    // length that the KeepCombo boost has changed since.
    ComboRoutine = scene->Routine->StartGameRoutine(scene, [this](float& elapsed) {
        if (elapsed < _comboWaitTime) return false;
        KillRunningCombo();
        return true;
    });
}

void ComboHandler::KillRunningCombo() {
    if (const GameCoroutinePtr window = std::exchange(ComboRoutine, nullptr)) window->Kill();
    CurrentCombo = 0;
    Invoke(OnComboExit);
}
