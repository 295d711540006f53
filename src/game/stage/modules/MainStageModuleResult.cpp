/*
 * Decides how a normal stage ends and pays for a win. FinishStage and OnFailTypeActivate are the
 * two ways in, and both give way once an outcome is under way. The game state in GameScene carries
 * the decision: CONTINUE_END or CONTINUE_FAIL while an offer is pending, CONTINUED once it is
 * accepted, then RUN again, or END with a result. The popup's success action has to come before
 * its close action, because OnContinueClose acts on the state that success left behind.
 */
#include "app/SoundManager.h"
#include "data/DefineUtil.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "game/kitchen/effects/GameEffectHandler.h"
#include "game/stage/GameScene.h"
#include "game/stage/IFailTypeListener.h"
#include "game/stage/StageAnalytics.h"
#include "game/stage/modules/MainStageModule.h"
#include "ui/framework/UIManager.h"
#include "ui/ingame/stage/UIPopup_GameContinue.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Account.h"
#include "userdata/UserData_Bank.h"
#include "userdata/UserData_CondPackage.h"
#include "userdata/UserData_Goods.h"
#include "userdata/UserData_Mission.h"
#include "userdata/UserData_MonthReward.h"

namespace {

constexpr float FAIL_HIGHLIGHT_SECONDS = 2;

// Icons that land late, and the customer whose time-out failed the stage, still count; but they decide nothing.
bool IsOutcomeUnderWay() {
    using enum E_GameState;
    const E_GameState state = GameScene::Inst->GameState();
    // CONTINUED counts too, so an accepted offer holds off a new ending until the popup closes and
    // the stage runs again.
    return state == CONTINUE_END || state == CONTINUE_FAIL || state == CONTINUED || state == END;
}

// Difficulty starts at 1, so 2 reads points[1], the normal value. Anything outside 1 to 3 gives 0,
// and the caller then adds and lists nothing.
int GetMonthlyPassPoints(int difficulty) {
    const Table_Config_Setting& config = *TableManager::Config_Setting;
    const int points[] = {config.MonthlyPassEasyKey, config.MonthlyPassNormalKey, config.MonthlyPassHardKey};
    return difficulty >= 1 && difficulty <= 3 ? points[difficulty - 1] : 0;
}

}  // namespace

bool MainStageModule::IsMissionMet() const {
    return Mission.GetMissionCount() >= Mission.MissionTarget;
}

void MainStageModule::FinishStage() {
    if (IsOutcomeUnderWay()) return;
    if (IsMissionMet()) return Win();

    // The state changes before the icons land, so further calls to FinishStage or
    // OnFailTypeActivate return at their guard during the wait.
    OnSetResult(E_GameState::CONTINUE_END, [this] {
        // A dish that was in the air at the end has been paid by now.
        if (IsMissionMet()) return Win();
        StageAnalytics::OnMissionMissed(*GameScene::Inst->StageData);
        OpenContinuePopup(GameScene::Inst->Data->EndContinueData,
                          [this](float amount) { OnEndContinueSuccess(amount); });
    });
}

void MainStageModule::Win() {
    // When called from FinishStage's callback, this moves CONTINUE_END on to END and goes through
    // the icon wait again before the rewards are given.
    OnSetResult(E_GameState::END, [this] { SetStageResult_Succcess(); });
    StageAnalytics::OnStageWon(*GameScene::Inst->StageData);
}

void MainStageModule::OnSetResult(E_GameState state, std::function<void()> onResult) {
    // A dish in the air can end the stage while a boost is being aimed.
    GameScene::Inst->CloseInGameStencil();
    GameScene::Inst->SetGameState(state);
    GameScene::Inst->StartCoroutine(AwaitFlyingIcons(std::move(onResult)));
}

Routine MainStageModule::AwaitFlyingIcons(std::function<void()> onLanded) {
    co_await Until([] { return GameScene::Inst->Effect->GetFlyingIconCount() == 0; });
    onLanded();
}

void MainStageModule::OnFailTypeActivate(E_StageFailType type, IFailTypeListener* cause) {
    // A stage fails in one way, the FailType of its data; other types are ignored.
    if (type != GameScene::Inst->StageData->FailType || IsOutcomeUnderWay()) return;
    GameScene::Inst->StartCoroutine(PlayFailProcess(type, cause));
}

Routine MainStageModule::PlayFailProcess(E_StageFailType type, IFailTypeListener* cause) {
    GameScene::Inst->SetGameState(E_GameState::CONTINUE_FAIL);

    // Position and size are copied out here, so cause is not needed after the wait. Without a
    // cause, or with one that reports no area, the highlight is skipped and the offer opens
    // directly.
    if (Vec2 position, size; cause && cause->Fail_TryGetArea(position, size)) {
        const bool isBurnt = type == E_StageFailType::NoBurn;
        GameScene::Inst->ShowInGameStencil(
            isBurnt ? E_InGameStencilLayer::Fail_Food : E_InGameStencilLayer::Fail_Customer, position, size);
        co_await Seconds(FAIL_HIGHLIGHT_SECONDS);
        GameScene::Inst->CloseInGameStencil();
    }
    OpenContinuePopup(GameScene::Inst->Data->FailContinueData, [this](float amount) { OnFailContinueSuccess(amount); });
}

void MainStageModule::OpenContinuePopup(const GameData::ContinueDataGroup& offers,
                                        std::function<void(float)> onSuccess) {
    // Both offers are read as the popup opens. The success handlers call SetNextData afterwards,
    // so a later popup takes whatever is current by then.
    UIManager::Inst->ShowPopupUI<UIPopup_GameContinue>(
        "UI_Popup_Game_Continue", E_UIDir::Game, {{"FreeData", offers.Current_Free}, {"PayData", offers.Current_Pay}},
        Bind(this, [this] { OnContinueClose(); }),
        [onSuccess = Bind(this, std::move(onSuccess))](UIPopup_GameContinue* popup) {
            popup->SetSuccessAction(onSuccess);
        });
}

void MainStageModule::OnEndContinueSuccess(float amount) {
    Mission.ConfirmContinue(amount);
    GameScene::Inst->Data->EndContinueData.SetNextData();
    GameScene::Inst->SetGameState(E_GameState::CONTINUED);
}

// The amount is ignored: carrying on after a failure moves the offers and the state on but leaves
// the mission as it was.
void MainStageModule::OnFailContinueSuccess(float) {
    GameScene::Inst->Data->FailContinueData.SetNextData();
    GameScene::Inst->SetGameState(E_GameState::CONTINUED);
}

void MainStageModule::OnContinueClose() {
    // Kept because the state is overwritten with END before SetStageResult_Fail has to know which
    // offer was declined. A close that arrives at END does nothing.
    const E_GameState state = GameScene::Inst->GameState();
    if (state == E_GameState::CONTINUED) {
        // RUN has to be set before FinishStage, which would return at once under CONTINUED.
        GameScene::Inst->SetGameState(E_GameState::RUN);
        // The customer who failed the stage may have been its last.
        if (Mission.IsEndReached()) FinishStage();
    } else if (state != E_GameState::END) {
        GameScene::Inst->SetGameState(E_GameState::END);
        SetStageResult_Fail(state == E_GameState::CONTINUE_FAIL);
    }
}

void MainStageModule::SetStageResult_Succcess() {
    UserDataManager& user = *UserDataManager::Inst;
    user.Account->SaveMainStageLastClear(GameScene::Inst->StageData->Index);
    if (!HasAngryCustomer) user.Mission->SaveMission(E_MissionType::NoAngryStageClear, 1);
    if (!HasBurnObject) user.Mission->SaveMission(E_MissionType::NoBurnStageClear, 1);
    user.Mission->SaveMission(E_MissionType::StageClear, 1);
    user.CondPackage->UpdateCondition_LevelClear();
    user.Bank->AddPiggyBankSaveAmount(TableManager::Config_Setting->PiggyBankRewardValue);
    // Runs before the popup is shown, so StageRewards is already filled when it opens.
    GiveStageSuccessResult();

    SoundManager::Inst->PlaySFX("sfx_success_stage");
    UIManager::Inst->ShowPopupUI("UI_Popup_Game_Success", E_UIDir::Game, {{"IsReset", true}});
}

void MainStageModule::GiveItemReward(int item, int amount) {
    UserDataManager::Inst->Goods->AddItem(item, amount);
    GameScene::Inst->StageRewards.emplace_back(item, amount);
}

void MainStageModule::GiveStageSuccessResult() {
    UserDataManager& user = *UserDataManager::Inst;
    const Table_Stage_Data& stage = *GameScene::Inst->StageData;

    // The heart that entering cost comes back, without being listed.
    user.Goods->AddGoods(E_Item::Heart, 1);

    // The Money count is read whatever the mission is about, and a count of 0 is still listed.
    const int coins = Mission.GetMissionCount(E_StageMissionType::Money);
    user.Goods->AddGoods(E_Item::Coin, coins);
    GameScene::Inst->StageRewards.emplace_back(E_Item::Coin, coins);

    if (user.Account->IsClearTutorialGroup(E_Content::SeasonGame)) {
        for (const Table_Package_Data* row : TableUtil::GetShopPackages(TableManager::Config_Setting->PlayRewardEnergy))
            GiveItemReward(row->ItemId, row->ItemValue);
    }

    const int points = GetMonthlyPassPoints(stage.StageDifficult);
    if (points > 0 && user.Account->IsClearTutorialGroup(E_Content::MonthlyPass)) {
        // These points go to MonthReward rather than Goods, so GiveItemReward does not fit here.
        user.MonthReward->UpdateMissionCount(points);
        GameScene::Inst->StageRewards.emplace_back(DefineUtil::ITEMID_MONTHLYITEM, points);
    }

    if (const auto* themePass = TableUtil::GetSeasonPassCtrlData(stage.Theme, E_SeasonCondition::Theme))
        GiveItemReward(themePass->Item, 1);
}

// Pays nothing and does not return the heart. InIsFailType is true when the offer after a failure
// was declined, and false after a missed mission.
void MainStageModule::SetStageResult_Fail(bool InIsFailType) {
    UserDataManager::Inst->CondPackage->UpdateCondition_LevelFail(GameScene::Inst->StageData->Theme);
    SoundManager::Inst->PlaySFX("sfx_fail_stage");
    UIManager::Inst->ShowPopupUI("UI_Popup_Game_Fail", E_UIDir::Game,
                                 {{"MissionCount", Mission.GetMissionCount()}, {"IsFailType", InIsFailType}});
}
