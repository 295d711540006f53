/*
 * Turns one save into the texts of its row in the comparison, reading everything during Set so
 * that nothing points back at the save.
 */
#include "ui/lobby/account/AccountCompareElements.h"

#include "data/tables/StageRecords.h"
#include "userdata/UserData_Account.h"
#include "userdata/UserData_Goods.h"

REGISTER_COMPONENT(AccountCompareElements, BaseElements, _levelText, _gemText, _coinText, _lastSaveText)

void AccountCompareElements::Set(const CompareDataGroup& save, Action onClick) {
    button->SetListener(std::move(onClick));

    const Table_Stage_Data* stage = save.Account->GetCurrentStageData();
    // A save without a current stage counts as level 1.
    _levelText->SetString(std::to_string(stage ? stage->StageNo : 1));
    _gemText->SetString(std::to_string(save.Goods->GetGoods(E_Item::Gem)));
    _coinText->SetString(std::to_string(save.Goods->GetGoods(E_Item::Coin)));

    // A time that does not parse shows as a dash.
    const std::optional<DateTime> savedAt = DateTime::ParseExact(save.SavedTime);
    _lastSaveText->SetString(savedAt ? savedAt->ToString("yyyy-MM-dd") : "-");
}
