/*
 * Adds up the points that pass steps ask for and moves points and rewards into the player's goods.
 * It holds no state: callers pass in the track or row, and the results land in the manager's Goods
 * part.
 */
#include "userdata/PassRules.h"

#include "data/tables/Records.h"
#include "engine/core/Log.h"
#include "userdata/Counting.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"

namespace PassRules {

int PointsUpTo(int step, const PassTrack& track, const std::function<bool(int)>& counts) {
    int points = 0;
    for (const Table_SeasonPass_Data* row : track) {
        // Stopping here relies on the track being in step order. With steps 1, 2 and 3 worth 10,
        // 20 and 30, asking for step 2 gives 30.
        if (row->Step > step) break;
        if (!counts || counts(row->Index)) points += row->StepQnt;
    }
    return points;
}

void AddOrClearPoints(int pointsItem, int points) {
    UserData_Goods& goods = *UserDataManager::Inst->Goods;
    if (points > 0) {
        goods.AddItem(pointsItem, points);
    } else {
        goods.SetItem(pointsItem, 0);
    }
}

bool Grant(const Table_SeasonPass_Data* row, bool premium) {
    if (!row) {
        Log::Error("A pass reward was claimed without its row");
        return false;
    }
    UserData_Goods& goods = *UserDataManager::Inst->Goods;
    const int id = premium ? row->PaidRewardId : row->FreeRewardId;
    if ((premium ? row->PaidRewardType : row->FreeRewardType) == E_RewardType::Item) {
        goods.AddItem(id, premium ? row->PaidRewardValue : row->FreeRewardValue);
    } else {
        // For any type other than Item the id names a package, and the row's reward value is not
        // used.
        goods.AddPackageGoods(id);
    }
    return true;
}

}  // namespace PassRules
