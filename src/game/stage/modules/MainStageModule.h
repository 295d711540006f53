#pragma once

#include <deque>
#include <vector>

#include "engine/core/Handle.h"
#include "game/stage/GameData.h"
#include "game/stage/GameMission.h"
#include "game/stage/IGameStateListener.h"
#include "game/stage/modules/BaseStageModule.h"

class IFailTypeListener;
class UIBase_Game;
class UIBase_Game_Status;
struct Table_StageOrder_Data;

// A normal stage: customers bring the stage's orders in rotation until its time or its customers run out, and the
// mission then decides between the rewards and a continue offer. A stage has one result and pays once. Its ending is in
// MainStageModuleResult.cpp.
class MainStageModule : public BaseStageModule {
public:
    MainStageModule();

    Task<> SetStage() override;
    void StartStage() override;
    std::shared_ptr<Game::Order::Order> GetOrderInstance(int slot) override;
    bool GetCookPossible(const Table_Merge_Data* unit) override;
    void SpawnUnit(E_MergeType type, Vec2 spawnerPosition) override;
    void ApplyOrderFinishResult(Game::Order::Order* order, Game::Order::E_OrderResult result) override;
    void ApplyOrderElemResult(E_OrderGiveResult result, int earnedCoins) override;
    bool GetIsMergeAvailableData(const Table_Merge_Data* unit) override { return CheckBelowTopLevel(unit); }
    bool Input_IsDragPossible(E_InputUnitType type) const override;
    void OnCookMachineLevelChange(CookAreaMachine* machine) override;
    void OnCookGiveOrderFail(ICookModuleListener* owner) override;

    // Both do nothing once the stage is over or offering a continue.
    void FinishStage();
    void OnFailTypeActivate(E_StageFailType type, IFailTypeListener* cause);

    // The two outcomes, for a stage whose state is END.
    void SetStageResult_Succcess();
    void SetStageResult_Fail(bool InIsFailType);

    GameMission Mission;
    Handle<UIBase_Game_Status> StatusUI;
    Handle<UIBase_Game> GameUI;
    bool HasBurnObject = false;
    bool HasAngryCustomer = false;

protected:
    virtual void GiveStageSuccessResult();
    virtual void OnMissionValueUpdate(E_StageMissionType type, int count, int target);

    // The row's dishes that the theme has.
    static std::vector<Game::Order::OrderElement> GetNewOrderElements(const Table_StageOrder_Data* row);
    // Tells the player when the stage has none.
    bool CheckHasOrders() const;
    static void GiveItemReward(int item, int amount);

    std::deque<const Table_StageOrder_Data*> OrderDataQueue;
    std::deque<const Table_StageOrder_Data*> TutorialOrderDataQueue;

private:
    void ResetOrderDatas();
    void TutorialOrderDatas();
    Task<> LoadUI();
    Routine PlayStartSequence();
    Routine AnnounceNewMenu();
    void OnEndValueUpdate(E_StageEndType type, int count, int target);

    bool IsMissionMet() const;
    void OnSetResult(E_GameState state, std::function<void()> onResult);
    Routine AwaitFlyingIcons(std::function<void()> onLanded);
    void Win();
    Routine PlayFailProcess(E_StageFailType type, IFailTypeListener* cause);
    void OpenContinuePopup(const GameData::ContinueDataGroup& offers, std::function<void(float)> onSuccess);
    void OnEndContinueSuccess(float amount);
    void OnFailContinueSuccess(float amount);
    void OnContinueClose();
};
