/*
 * Joins the player's saved progress to the tables: the current stage and the upgrade levels
 * reached feed the upgrade listing, and costume ids become costume rows.
 */
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "data/queries/UpgradeOrder.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Costume.h"
#include "userdata/UserData_Stage.h"
#include "userdata/UserData_Upgrade.h"

OrderedMap<int, std::vector<const Table_Upgrade_Data*>> TableUtil::GetUpgradeDatas(int theme) {
    const Table_Stage_Data* stage = TableManager::Stage->Require(UserDataManager::Inst->Stage->GetCurrentStage(theme));
    if (!stage) return {};
    // The order depends on the row's StageNo, not on the key that found the row.
    return UpgradesInDisplayOrder(theme, stage->StageNo, [theme](int group) {
        return UserDataManager::Inst->Upgrade->GetUpgradeLv(theme, group);
    });
}

std::vector<const Table_Costume_Data*> TableUtil::GetCostumeList(int customer) {
    std::vector<const Table_Costume_Data*> costumes;
    for (int index : UserDataManager::Inst->Costume->GetCostmes(customer)) {
        // Whatever Find returns is kept, so the result has one entry per id, in the same order.
        costumes.push_back(TableManager::Costume->Find(index));
    }
    return costumes;
}
