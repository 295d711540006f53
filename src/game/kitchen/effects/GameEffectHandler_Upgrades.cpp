// The presentation of newly bought upgrades; the flights are in GameEffectHandler.cpp.

#include "app/EffectManager.h"
#include "data/TableManager.h"
#include "game/board/GameField.h"
#include "game/board/MergeBoard.h"
#include "game/kitchen/CookArea.h"
#include "game/kitchen/effects/GameEffectHandler.h"
#include "game/stage/GameData.h"
#include "game/stage/GameScene.h"
#include "game/stage/StageProcess.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Upgrade.h"

namespace {

// Counted in real time from when ShowVFX has completed.
constexpr float EFFECT_TIME = 1.5f;
constexpr int ABOVE_UNITS = 1000;

}  // namespace

Task<> GameEffectHandler::UpgradeResult_Refresh() {
    using enum E_MergeType;
    using Effect = const std::string&;
    struct Step {
        E_BuffType upgrade;
        std::string effect;
        std::function<void(int added, Effect)> show;
    };
    const auto tool = [this](E_MergeType type) {
        return [this, type](int added, Effect effect) { UpgradeResult_AddCookTool(type, added, effect); };
    };
    // Drops the count, because these steps mark what already stands on the field instead of adding
    // to it.
    const auto mark = [this](void (GameEffectHandler::*show)(E_MergeType, Effect), E_MergeType type) {
        return [this, show, type](int, Effect effect) { (this->*show)(type, effect); };
    };
    // The order here is the order of showing. Tools come before the time and price steps, so that
    // machines added in the same run are there to be marked as well.
    const Step steps[] = {
        {E_BuffType::AddMergeLine, "Fx_Twinkle 2",
         [this](int added, Effect effect) { UpgradeResult_AddMergeLine(added, effect); }},
        {E_BuffType::AddFoodTool, "Fx_Twinkle", tool(Food)},
        {E_BuffType::AddDrinkTool, "Fx_Twinkle", tool(Drink)},
        {E_BuffType::DecreaseFoodTime, "Fx_Clock2", mark(&GameEffectHandler::UpgradeResult_DecreaseCookTime, Food)},
        {E_BuffType::DecreaseDrinkTime, "Fx_Clock2", mark(&GameEffectHandler::UpgradeResult_DecreaseCookTime, Drink)},
        {E_BuffType::IncreaseFoodPrice, "Fx_Up", mark(&GameEffectHandler::UpgradeResult_IncreaseCookPrice, Food)},
        {E_BuffType::IncreaseDrinkPrice, "Fx_Up", mark(&GameEffectHandler::UpgradeResult_IncreaseCookPrice, Drink)},
        {E_BuffType::RateFoodUnit, "Fx_Up", mark(&GameEffectHandler::UpgradeResult_RateUnitUp, Food)},
        {E_BuffType::RateDrinkUnit, "Fx_Up", mark(&GameEffectHandler::UpgradeResult_RateUnitUp, Drink)},
    };

    // Starting from an empty queue keeps a second refresh before a run from queuing the same rise
    // twice.
    _upgradeResActions.clear();
    for (const Step& step : steps) {
        float added = 0;
        if (!Data()->IsUpgradeAddedValueExist(step.upgrade, added)) continue;
        // Loaded before the step is queued, so that a run does not have to wait for it.
        co_await EffectManager::Inst->LoadEffect(step.effect);
        // The step is copied, since the array ends with this coroutine while the queue lives on.
        // The cast drops any fraction of the added value.
        _upgradeResActions.emplace_back([step, added] { step.show(static_cast<int>(added), step.effect); });
    }
}

Task<> GameEffectHandler::UpgradeResult_Run(float preDelay) {
    // Claimed at once: in a season the player can buy more, and start another run, while this one plays.
    const std::vector<Action> steps = std::exchange(_upgradeResActions, {});
    if (const Table_Stage_Data* stage = GameScene::Inst->StageData) {
        // Done even when nothing is queued, and before the first wait, so no other coroutine can
        // come between claiming the steps and this call.
        UserDataManager::Inst->Upgrade->OnUpgradeAddApplied(stage->Theme);
    }
    if (steps.empty()) co_return;

    // A retry builds the field with all of it in place.
    const Handle<BaseStageModule> attempt = GameScene::Inst->StageModule->Module.get();
    co_await RealSeconds(preDelay);
    for (const Action& step : steps) {
        // Tested before each step, as the attempt may end during any of the waits.
        if (!attempt) co_return;
        step();
        // Also follows the last step. With a preDelay of 1, a delay of 0.5 and three steps, they
        // start at 1, 1.5 and 2 seconds and the run ends at 2.5.
        co_await RealSeconds(TableManager::Config_Setting->UpgradeDelayTime);
    }
}

void GameEffectHandler::UpgradeResult_AddMergeLine(int count, const std::string& effect) {
    MergeBoard* board = Field()->Merge();
    if (!board) return;
    // Has to be read before the board grows. If 4 rows become 6, the effect appears on rows 4 and
    // 5, all at once, since the loop does not await it.
    const int oldRows = board->COUNT_Y();
    board->AddMergeLine(count);
    for (int row = oldRows; row < board->COUNT_Y(); ++row) ShowUpgradeEffect(effect, board->GetCenterPos(row), 0);
}

void GameEffectHandler::UpgradeResult_AddCookTool(E_MergeType type, int count, const std::string& effect) {
    CookArea* kitchen = Field()->Cook();
    if (!kitchen) return;
    // Read once, because the count changes as machines are added. With 2 machines and a count of
    // 2, the new ones get orders 2 and 3. An order for which no machine comes back is passed over
    // without an effect.
    const int first = kitchen->GetCookMachineCount(type);
    for (int order = first; order < first + count; ++order) {
        if (const CookAreaMachine* machine = kitchen->AddCookMachine(type, order)) {
            ShowUpgradeEffect(effect, machine->GetPos(), 0);
        }
    }
}

void GameEffectHandler::MarkMachines(E_MergeType type, const std::string& effect) {
    const CookArea* kitchen = Field()->Cook();
    if (!kitchen) return;
    kitchen->IterateCookArea([&](CookAreaMachine* machine) {
        if (machine->Type == type) ShowUpgradeEffect(effect, machine->GetPos(), 0);
        return false;
    });
}

void GameEffectHandler::UpgradeResult_RateUnitUp(E_MergeType type, const std::string& effect) {
    const MergeBoard* board = Field()->Merge();
    if (!board) return;
    board->IterateMergeBoard([&](MergeUnit* unit) {
        const bool isItsSpawner =
            unit->UnitDataType() == MergeUnit::E_UnitType::Spawner && unit->MergeData()->Type == type;
        // The high order draws the effect in front of the unit whose position it shares.
        if (isItsSpawner) ShowUpgradeEffect(effect, unit->GetRootPos(), ABOVE_UNITS);
        return isItsSpawner;
    });
}

// The string is a copy because callers do not await this, and the step that owns the original may
// be destroyed while the effect is still showing.
Task<> GameEffectHandler::ShowUpgradeEffect(std::string effect, Vec2 position, int order) {
    // The effect object is handed over through a callback, so the callback and this coroutine
    // share the slot that keeps it for the kill at the end.
    const auto shown = std::make_shared<VFXHandle>();
    co_await EffectManager::Inst->ShowVFX(effect, nullptr, position, SortingLayer::Default, order, true,
                                          [shown](VFXObject* object) { *shown = object; });
    co_await RealSeconds(EFFECT_TIME);
    shown->Kill();
}
