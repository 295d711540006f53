/*
 * Picks the free or paid columns of a pass row and finds the unit behind a reward that is one.
 */
#include "ui/shop/passes/PassReward.h"

#include "game/stage/GameData.h"
#include "game/stage/GameScene.h"

PassReward PassReward::Of(const Table_SeasonPass_Data& row, bool premium) {
    // The values are matched to the fields by position, so their order must follow the struct:
    // type, icon, id, value.
    if (premium) return {row.PaidRewardType, row.PaidRewardIcon, row.PaidRewardId, row.PaidRewardValue};
    return {row.FreeRewardType, row.FreeRewardIcon, row.FreeRewardId, row.FreeRewardValue};
}

const Table_Merge_Data* PassReward::FindUnit() const {
    if (!IsUnit() || !GameScene::Inst) return nullptr;
    const GameData& stage = *GameScene::Inst->Data;
    // Coins have a unit type of their own; food uses the default type of the current stage, so the
    // same id depends on the stage.
    return stage.GetUnitData(Type == E_RewardType::MergeCoin ? E_MergeType::Coin : stage.GetDefaultUnitType(), Id);
}
