/*
 * Shows one dish, looked up by index at each open, with a title that depends on the occasion and
 * an optional upgrade value and reward. An open hides the reward area, and ActivateRewardArea
 * brings it back using the unit that the open has found, so it must be called afterwards. A tap on
 * the reward button grants the goods and then tells the caller, which is left to record the claim.
 */
#include "ui/ingame/recipes/UIPopup_MenuInfo.h"

#include "app/Util.h"
#include "data/TableManager.h"
#include "engine/core/Format.h"
#include "game/stage/tutorial/TutorialManager.h"
#include "ui/framework/goods/UserGoodsHandler.h"
#include "ui/framework/widgets/UIText.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"

REGISTER_COMPONENT(UIPopup_MenuInfo, UIPopup, _titleText, _iconImage, _nameText, _priceText, _upgradeArea, _upgradeText,
                   _rewardArea, _rewardIcon, _rewardAmountText, _rewardGetButton)

namespace {

constexpr int NEW_MENU_STRING = 3005;
constexpr int TIER_STRING = 3006;

}  // namespace

void UIPopup_MenuInfo::OnUIOpen() {
    UnitData = TableManager::Merge->Find(GetParam<int>("UnitIndex"));
    // Without a unit the title is given level 0 and SetUI is skipped.
    SetTitle(GetParam<Title>("Title"), UnitData ? UnitData->Level : 0);
    if (UnitData) SetUI(*UnitData);

    const auto upgrade = GetParam<float>("Upgrade");
    // Only a value above 0 shows the upgrade area.
    SetUpgradeInfo(upgrade > 0, upgrade);

    TutorialManager::Inst->AddTutorialTrans(E_TutorialType::SelectNewMenuClose, _closeButton->GetNode());
    TutorialManager::Inst->TutorialEvents[E_TutorialType::SelectNewMenuClose] =
        Bind(this, [this] { CloseWhenOpened(); });
    // This withdraws an offer left from an earlier open. An offer made before this line runs would
    // be hidden again.
    _rewardArea->SetActive(false);
}

void UIPopup_MenuInfo::SetTitle(Title title, int level) {
    std::string text;
    // The level fills the placeholder of the tier string. Title::None matches neither case and
    // leaves the title empty.
    if (title == Title::Step) text = Format(Util::GetDes(TIER_STRING), level);
    if (title == Title::NewMenu) text = Util::GetDes(NEW_MENU_STRING);
    _titleText->SetString(text);
}

void UIPopup_MenuInfo::SetUI(const Table_Merge_Data& unit) {
    Util::SetSprite(_iconImage, ResourceManager::E_Atlas::Icon_Order, ToText(unit.Icon));
    _nameText->SetString(Format(Util::GetDes(TIER_STRING), unit.Level));
    _priceText->SetString(ToText(unit.Price));
}

void UIPopup_MenuInfo::SetUpgradeInfo(bool isShown, float value) {
    _upgradeArea->SetActive(isShown);
    _upgradeText->SetString(ToText(value));
}

void UIPopup_MenuInfo::ActivateRewardArea(RewardAction onGet) {
    // Without a unit or a reward the area stays hidden and onGet is dropped.
    if (!UnitData || UnitData->RewardId == E_Item::None) return;
    _rewardArea->SetActive(true);
    Util::SetSprite(_rewardIcon, UnitData->RewardId);
    _rewardAmountText->SetString(ToText(UnitData->RewardValue));
    _rewardGetButton->SetListener([this, onGet = std::move(onGet)] {
        // Hiding the area moves the button.
        const Vec2 start = _rewardGetButton->GetNode()->Position();
        // The area goes away before the goods are granted, so the button can't be tapped again for
        // the same offer.
        _rewardArea->SetActive(false);
        UserDataManager::Inst->Goods->AddGoods(UnitData->RewardId, UnitData->RewardValue).FlyStartTransform(start);
        // Called last, when the goods have been added, so the caller may record the claim and
        // redraw its tiles.
        Invoke(onGet, UnitData);
    });
}
