/*
 * Shows one row per upgrade group of a theme and carries out the purchases. OnUIOpen doubles as
 * the refresh after a purchase: as long as the theme stays the same and the popup is open, the
 * cached list is reused, which preserves the order of the groups and the scroll position. Rows are
 * cloned on demand and kept for later openings. A tap on a row's button comes back through its
 * callback to Purchase.
 */
#include "ui/ingame/upgrades/UIPopup_Upgrade.h"

#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "engine/canvas/ScrollArea.h"
#include "engine/core/Format.h"
#include "game/stage/tutorial/TutorialManager.h"
#include "services/Vaz_Log.h"
#include "ui/framework/UIManager.h"
#include "ui/ingame/upgrades/UpgradeElements.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"
#include "userdata/UserData_Upgrade.h"

REGISTER_COMPONENT(UIPopup_Upgrade, UIPopup, _baseElement, _scrollArea)

namespace {

// The steps that press the first three rows.
constexpr E_TutorialType LESSON_STEPS[] = {E_TutorialType::SelectUpgrade320121, E_TutorialType::SelectUpgrade320141,
                                           E_TutorialType::SelectUpgrade320142};

// Only main and season kitchens are logged, each under its own event name.
void ReportPurchase(E_GameType gameType, const Table_Upgrade_Data& level) {
    if (gameType != E_GameType::Main && gameType != E_GameType::Season) return;
    Vaz_Log::Inst->Log_Cloud(gameType == E_GameType::Season ? "m_upgrade_machine_season" : "m_upgrade_machine_main",
                             {{"idx", ToText(level.Index)}}, false);
}

}  // namespace

void UIPopup_Upgrade::OnUIOpen() {
    // A list cached for another theme is dropped, and MakeElements then loads the new one.
    if (const int theme = GetParam<int>("ThemeIndex"); std::exchange(_themeIdx, theme) != theme) _upgradedata.clear();
    const bool isNewList = _upgradedata.empty();
    MakeElements(_themeIdx);
    // Only a newly loaded list resets the scroll; after a purchase the player stays at the same
    // row.
    if (isNewList) _scrollArea->SetNormalizedPosition(1);
    RegisterTutorial();
    UIManager::Inst->UpdateGoodsUI();
}

void UIPopup_Upgrade::MakeElements(int theme) {
    if (_upgradedata.empty()) _upgradedata = TableUtil::GetUpgradeDatas(theme);
    _themeData = TableManager::Theme->Find(theme);

    size_t shown = 0;
    for (const auto& [group, levels] : _upgradedata) {
        if (!_themeData) break;
        // A new row is cloned only when all existing ones are in use, next to the base element
        // under the same parent.
        if (shown == upgradeElements.size())
            upgradeElements.emplace_back(Clone(_baseElement, _baseElement->GetNode()->Parent()));
        // SetElement returns 0 for a hidden row, and the next group then takes that same row. With
        // groups A, B and C and nothing on offer in B, A gets row 0 and C gets row 1.
        shown += upgradeElements[shown]->SetElement(
            theme, _themeData->Type, levels, group,
            [this, theme](const Table_Upgrade_Data* level, E_Item) { Purchase(theme, level); });
    }
    // Rows left over from a longer list are hidden, not destroyed.
    for (size_t i = shown; i < upgradeElements.size(); ++i) upgradeElements[i]->ActiveUI(false);
}

void UIPopup_Upgrade::RegisterTutorial() {
    // Steps go to rows by position, not by group, and there may be fewer rows than steps.
    for (size_t i = 0; i < std::min(std::size(LESSON_STEPS), upgradeElements.size()); ++i) {
        UpgradeElements* row = upgradeElements[i];
        TutorialManager::Inst->TutorialEvents[LESSON_STEPS[i]] = Bind(row, [row] { row->GemBtn()->InvokeOnClick(); });
        TutorialManager::Inst->AddTutorialTrans(LESSON_STEPS[i], row->Button()->GetNode());
    }
}

void UIPopup_Upgrade::Purchase(int theme, const Table_Upgrade_Data* level) {
    // No price means there is nothing to buy at this level, so the tap does nothing.
    const std::optional<std::vector<GoodsGroup>> price = TableUtil::GetUpgradePriceGroup(level);
    if (!price) return;
    UserData_Goods& goods = *UserDataManager::Inst->Goods;
    // Only the first lacking item is reported, even if several are short.
    if (std::vector<E_Item> lacking; !goods.HasGoods(*price, lacking))
        return UIManager::Inst->OnGoodsNotEnough(lacking.at(0));

    goods.MinusGoods(*price, [&](bool isPaid, const std::vector<GoodsGroup>&) {
        if (!isPaid) return;
        // The level goes up only after payment, and before OnUIOpen, which reads it again to
        // redraw the rows and the goods display.
        UserDataManager::Inst->Upgrade->UpdateUpgrade(theme, level->Group, 1);
        ReportPurchase(_themeData->Type, *level);
        OnUIOpen();
    });
}
