/*
 * Runs one dish at a time through cooking and then burning, and reports to a listener.
 * TryRunCookProcess fixes the times and starts a routine that calls Step with the elapsed time
 * until the dish is done, burnt or stopped. AddElapsedTime pushes the same clock forward, which is
 * how the time popup shortens the cooking. Runs end in OnComplete, at once or, for a dish that
 * cannot burn, when StopCookRoutine is called.
 */
#include "game/kitchen/CookModule.h"

#include "app/SoundManager.h"
#include "data/tables/StageRecords.h"
#include "game/kitchen/BoostHandler.h"
#include "game/kitchen/ICookModuleListener.h"
#include "game/stage/GameData.h"
#include "game/stage/GameRoutineHandler.h"
#include "game/stage/GameScene.h"
#include "game/stage/StageProcess.h"
#include "game/stage/tutorial/TutorialManager.h"
#include "ui/framework/UIManager.h"
#include "ui/ingame/season/UIPopup_GameCookTime.h"

namespace {

// A lesson may be waiting for a dish to be cooked or burnt.
void NudgeTutorial() {
    TutorialManager::Inst->WaitTutorial(0);
}

}  // namespace

CookModule::~CookModule() {
    // The run is killed without StopCookRoutine, because that would call the listener, which may
    // be the very object being destroyed around this module.
    if (_cookRoutine) _cookRoutine->Kill();
}

// Upgrades are subtracted first, then the boost caps the result, and 0 is the floor. A time of 10
// with an upgrade of 3 gives 7, and a boost value of 2 cuts that to 2.
float CookModule::GetCookTime(const Table_Merge_Data* data) {
    if (!data) return 0;
    const GameScene& scene = *GameScene::Inst;
    float time = data->CookingTime;
    if (data->Type == E_MergeType::Food) time -= scene.Data->GetUpgradeValue(E_BuffType::DecreaseFoodTime);
    if (data->Type == E_MergeType::Drink) time -= scene.Data->GetUpgradeValue(E_BuffType::DecreaseDrinkTime);
    if (float longest = 0; scene.Boost->IsBoostRunning(E_BoostAttribute::CookDirectEnd, longest)) {
        time = std::min(time, longest);
    }
    return std::max(time, 0.f);
}

bool CookModule::GetIsNoBurn() {
    return GameScene::Inst->Boost->IsBoostRunning(E_BoostAttribute::NoBurn);
}

bool CookModule::TryRunCookProcess(ICookModuleListener* listener, const Table_Merge_Data* data,
                                   std::optional<float> customCookTime) {
    // Stopped before _listener changes, so that the old listener hears the end of its run. The old
    // run is over even if the call then returns false.
    StopCookRoutine();
    if (!data) return false;
    _listener = listener;
    if (!listener) return false;

    _cookTime = customCookTime ? *customCookTime : GetCookTime(data);
    _burnTime = data->BurnigTime;
    // Read once per run: a boost that starts later does not protect a dish already cooking.
    _isNoBurn = GetIsNoBurn();
    listener->OnCookStart(data);
    SoundManager::Inst->PlaySFX("sfx_cooking_food");

    if (_cookTime <= 0) {
        // No routine is started here, so such a dish never burns.
        OnFinishCooking(E_CookLevel::Cook);
    } else {
        _cookRoutine = GameScene::Inst->Routine->StartGameRoutine(listener->GetCookBehaviour(),
                                                                  [this](float& elapsed) { return Step(elapsed); });
    }
    return true;
}

void CookModule::StopCookRoutine() {
    if (!_cookRoutine) return;
    _cookRoutine->Kill();
    OnComplete();
}

void CookModule::AddElapsedTime(float seconds) {
    // The copy keeps the routine at hand, since Step may clear _cookRoutine through OnComplete.
    const GameCoroutinePtr routine = _cookRoutine;
    if (!routine) return;
    routine->ElapsedTime += seconds;

    // While the clock is held no step would show it, and a season must open with its finished dishes finished.
    const bool isHeld = GameScene::Inst->GameState() != E_GameState::RUN;
    if (isHeld && routine->IsRunning() && Step(routine->ElapsedTime)) routine->Kill();
}

// Returns true when the run is over. With a cooking time of 10 and a burning time of 5, elapsed 4
// shows 0.4 of the cooking, 12 shows (12 - 10) / 5 = 0.4 of the burning, and 15 is burnt. A jump
// from 4 to 20 burns the dish without reporting Cook.
bool CookModule::Step(float elapsed) {
    if (isBurnInstants && TutorialManager::Inst->IsProgressTutorial()) {
        OnFinishCooking(E_CookLevel::Burn);
        isBurnInstants = false;
        return true;
    }
    if (elapsed < _cookTime) {
        _listener->OnCookProcess(elapsed / _cookTime);
        if (_cookPopup) _cookPopup->UpdateLeftTime(_cookTime - elapsed);
        return false;
    }
    // There is no cooking time left to sell, however long the dish may still take to burn.
    ClosePopup();
    if (_isNoBurn) {
        // The run is left incomplete, so that the bubble goes on showing that the dish is safe.
        _listener->OnCookLevelUpdate(E_CookLevel::Cook);
        _listener->OnCookProcess(1);
        // _cookRoutine stays set although the routine ends here, so that StopCookRoutine can still
        // report the completion when the dish is taken.
        return true;
    }
    if (_burnTime <= 0) {
        OnFinishCooking(E_CookLevel::Cook);
        return true;
    }

    const bool isBurnt = elapsed >= _cookTime + _burnTime;
    if (isBurnt) {
        OnFinishCooking(E_CookLevel::Burn);
    } else {
        _listener->OnCookLevelUpdate(E_CookLevel::Cook);
        _listener->OnCookProcess((elapsed - _cookTime) / _burnTime);
    }
    NudgeTutorial();
    return isBurnt;
}

void CookModule::OnFinishCooking(E_CookLevel level) {
    // The counter may serve the dish inside this call and so run OnComplete early. The second
    // OnComplete below only repeats the same switching off.
    _listener->OnCookLevelUpdate(level);
    NudgeTutorial();
    _listener->OnCookProcess(1);
    SoundManager::Inst->PlaySFX("sfx_finish_food");
    OnComplete();
}

void CookModule::OnComplete() {
    _cookRoutine = nullptr;
    _listener->OnCookComplete(false);
    ClosePopup();
}

void CookModule::OpenTimeReducePopup() {
    // All machines share the one popup, so only the machine it was last opened for may hold it.
    const auto forget = [this] { _cookPopup = nullptr; };
    const auto attach = [this](UIPopup_GameCookTime* popup) {
        popup->SetSuccessAction(Bind(this, [this](float seconds) { OnAddElapsedTimeByPopup(seconds); }));
        _cookPopup = popup;
        // Without a run there is no time left to shorten, so the popup is let go again. ClosePopup
        // works on _cookPopup, which is why that is set first.
        if (_cookRoutine) {
            popup->UpdateLeftTime(std::max(_cookTime - _cookRoutine->ElapsedTime, 0.f));
        } else {
            ClosePopup();
        }
    };
    UIManager::Inst->ShowPopupUI<UIPopup_GameCookTime>("UI_Popup_Season_Continue", E_UIDir::Game, {},
                                                       Bind(this, forget), Bind(this, attach));
}

void CookModule::OnAddElapsedTimeByPopup(float seconds) {
    // Reported before the time is added, because adding it may finish the dish.
    if (_listener) GameScene::Inst->StageModule->Module->OnAddCookTime(_listener, static_cast<int>(seconds));
    AddElapsedTime(seconds);
}

void CookModule::ClosePopup() {
    // The pointer is cleared before the close, so nothing that the close sets off can reach the
    // popup through it.
    if (UIPopup_GameCookTime* popup = std::exchange(_cookPopup, nullptr)) popup->CloseWhenOpened();
}
