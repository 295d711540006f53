/*
 * Passes requests from the stored parts on to the managers and the lobby scene, looking up the
 * receiver again at each call, so nothing here goes stale when one is created or destroyed.
 */
#include "userdata/GameCalls.h"

#include "app/TimeManager.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "game/stage/tutorial/TutorialManager.h"
#include "ui/framework/UIManager.h"
#include "ui/lobby/MainScene.h"
#include "ui/lobby/reddot/UIExtension_Reddot.h"

namespace GameCalls {

// Without a time manager the platform's UTC clock answers, so a date can be had from the start.
DateTime Now() {
    return TimeManager::Inst ? TimeManager::Inst->GetRealElapsedTimeAsDateTime() : Platform::Get().GetClock().UtcNow();
}

void Regenerate(E_Item kind) {
    if (TimeManager::Inst) TimeManager::Inst->CheckEnoughGoods(kind);
}

// Also false while there is no tutorial manager.
bool IsTutorialFinished() {
    return TutorialManager::Inst && TutorialManager::Inst->IsTutoFinish();
}

void RefreshBadge(E_ReddotType type) {
    if (UIManager::Inst) UIManager::Inst->Reddot->Update(type);
}

void BroadcastGoods() {
    if (UIManager::Inst) UIManager::Inst->UpdateGoodsUI();
}

void TellNotEnough(E_Item kind) {
    if (UIManager::Inst) UIManager::Inst->OnGoodsNotEnough(kind);
}

bool IsInLobby() {
    return MainScene::Inst.Get() != nullptr;
}

void ReloadLobby() {
    if (IsInLobby()) MainScene::Inst->ReLoadScene();
}

}  // namespace GameCalls
