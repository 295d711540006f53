/*
 * Supplies the counter's full customer limit as the default, and the top-level check that kinds of
 * stage share when they allow merges.
 */
#include "game/stage/modules/BaseStageModule.h"

#include "data/tables/StageRecords.h"
#include "game/kitchen/SellArea.h"
#include "game/stage/GameData.h"
#include "game/stage/GameScene.h"
#include "ui/framework/UIManager.h"

namespace {

constexpr int TEXT_TOP_LEVEL_REACHED = 3001;

}  // namespace

int BaseStageModule::GetMaxCustomersOnField() const {
    return SellArea::MAX_CUSTOMER;
}

// With a top level of 10, level 9 passes and level 10 is refused; null is refused without a toast.
bool BaseStageModule::CheckBelowTopLevel(const Table_Merge_Data* unit) {
    if (!unit) return false;
    if (unit->Level < GameScene::Inst->Data->GetUnitMaxLevel(unit->Type)) return true;
    UIManager::Inst->ShowToastMessage(TEXT_TOP_LEVEL_REACHED, "최대 레벨에 도달하여 더는 합칠 수 없습니다.");
    return false;
}
