// What the simulator gives the stage: upgrades, boosts and continues, all without payment.

#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "game/kitchen/BoostHandler.h"
#include "game/stage/GameScene.h"
#include "tools/simulator/GameSimulator.h"
#include "tools/simulator/SimulatorStatus.h"
#include "ui/framework/UIManager.h"
#include "ui/ingame/stage/UIPopup_GameContinue.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Upgrade.h"

namespace {

// Gives the first item row whose Value equals the boost's index, or null if there is none. Callers
// must handle the null.
const Table_Item_Data* ItemOfBoost(int boostIndex) {
    const auto& items = TableManager::Item->Rows();
    const auto item = std::ranges::find(items, boostIndex, &Table_Item_Data::Value);
    return item == items.end() ? nullptr : &*item;
}

}  // namespace

// Brings each group to its wanted level by adding the difference: wanted 5 with 2 present adds 3,
// and equal levels are skipped. OnUpgradeAddApplied follows once, after all groups.
void GameSimulator::SetTestUpgradeData() {
    UserData_Upgrade& upgrades = *UserDataManager::Inst->Upgrade;
    const int theme = GameScene::Inst->StageData->Theme;
    for (const auto& [group, level] : STATUS->TestUserData.GetUpgradeLevels()) {
        // A replay finds the levels already there.
        if (const int missing = level - upgrades.GetUpgradeLv(theme, group))
            upgrades.UpdateUpgrade(theme, group, missing);
    }
    upgrades.OnUpgradeAddApplied(theme);
}

// Runs at every RESET. The settings name boosts while the reservation takes item indexes, so each
// boost is translated, and one without an item is left out.
void GameSimulator::SetTestAutoBoosts() {
    std::vector<int> items;
    for (int boost : STATUS->TestUserData.GetActiveAutoBoosts()) {
        if (const Table_Item_Data* item = ItemOfBoost(boost)) items.push_back(item->Index);
    }
    GameScene::Inst->Boost->ReserveAutoBoost(std::move(items));
}

// To be called once only, since each call clones a further set of buttons beside the template. A
// manual boost without an item gets no button, because both its icon and its click need the item.
void GameSimulator::SetTestManualBoostUI() {
    for (const Table_Boost_Data& boost : TableManager::Boost->Rows()) {
        const Table_Item_Data* item = ItemOfBoost(boost.Index);
        if (boost.Type != E_BoostType::Manual || !item) continue;

        UIButton* button = Clone(_manualBoostBaseBtn, _manualBoostBaseBtn->GetNode()->Parent());
        button->SetIcon(ResourceManager::E_Atlas::Icon_Common, item->Icon);
        button->SetListener([item] { GameScene::Inst->Boost->OnClickManualBoost(nullptr, item); });
    }
    // The template stands for no boost itself, so it is hidden once the copies are made.
    _manualBoostBaseBtn->SetActive(false);
}

// Runs at each continue state, so the buttons always carry the values of the offers just passed
// in. A missing offer, or a null group, hides its button and leaves the rest of it alone.
void GameSimulator::SetTestContinueUI(const GameData::ContinueDataGroup* offers) {
    const auto show = [this](UIButton* button, const Table_Continue_Data* offer, std::string_view label) {
        button->SetActive(offer != nullptr);
        if (!offer) return;
        const float value = TableUtil::GetDataGroupFromContinueData(offer).Value;
        button->ButtonText()->SetString(fmt::format("{} + {}", label, value));
        // The value is captured by copy, so a press applies the number on the label without going
        // back to the offer.
        button->SetListener([this, value] { ApplyContinue(value); });
    };
    show(_adContBtn, offers ? offers->Current_Free : nullptr, "광고 값 사용");
    show(_boostContBtn, offers ? offers->Current_Pay : nullptr, "이어하기 부스트 사용");
}

void GameSimulator::ApplyContinue(float value) {
    auto* popup = UIManager::Inst->GetUI<UIPopup_GameContinue>("UI_Popup_Game_Continue", E_UICanvas::UI);
    // One that is still opening would refuse to close.
    if (!popup || popup->UIState() != UIBase::E_UIState::Opened) return;
    // The value goes through the popup's own success step, with no ad or payment before it, and
    // the popup is closed only afterwards.
    popup->OnContinueSuccess(value);
    popup->CloseUI();
}
