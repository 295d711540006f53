/*
 * Switches one tile between locked and unlocked, opens its info popup and hands out its reward.
 * ResetElement comes first, since it sets the click listener and clears what an earlier use left
 * behind. SetUnitData then unlocks the tile, and SetRewardBubble must follow it because it reads
 * the unit stored there.
 */
#include "ui/ingame/recipes/RecipeElements.h"

#include "app/Util.h"
#include "data/TableManager.h"
#include "engine/core/Format.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/goods/UserGoodsHandler.h"
#include "ui/framework/widgets/UIText.h"
#include "ui/ingame/recipes/UIPopup_MenuInfo.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"

REGISTER_COMPONENT(RecipeElements, BaseElements, _layerLock, _layerUnLock, _layerLevel, _numText, _layerRewardBubble,
                   _rewardIcon, _rewardBubbleButton)

void RecipeElements::ResetElement() {
    _layerLock->SetActive(true);
    _layerUnLock->SetActive(false);
    _layerLevel->SetActive(false);
    _layerRewardBubble->SetActive(false);
    button->SetListener([this] { OnClick(); });
    UnitData = nullptr;
    OnInfoPopupOpen = nullptr;
}

void RecipeElements::SetUnitData(const Table_Merge_Data* unit) {
    UnitData = unit;
    // A null unit leaves the layers alone, so after a reset the tile stays locked and OnClick
    // ignores taps.
    if (!unit) return;
    _layerLock->SetActive(false);
    _layerUnLock->SetActive(true);
    Util::SetSprite(icon, ResourceManager::E_Atlas::Icon_Order, ToText(unit->Icon));
}

void RecipeElements::SetLevelArea(int level) {
    _layerLevel->SetActive(true);
    _numText->SetString(ToText(level));
}

void RecipeElements::SetRewardBubble(std::function<void(const Table_Merge_Data*)> onReceived) {
    // Without a unit or a reward the bubble stays hidden and onReceived isn't kept.
    if (!UnitData || UnitData->RewardId == E_Item::None) return;
    _layerRewardBubble->SetActive(true);
    Util::SetSprite(_rewardIcon, UnitData->RewardId);
    // The unit is captured by value, because UnitData may be reset or replaced before the tap.
    _rewardBubbleButton->SetListener([this, unit = UnitData, onReceived = std::move(onReceived)] {
        // Hiding the bubble first takes the button away before the goods are granted, so one offer
        // isn't taken twice.
        _layerRewardBubble->SetActive(false);
        UserDataManager::Inst->Goods
            ->AddGoods(unit->RewardId, E_ItemFeeType::Free, E_ItemQntType::Count, unit->RewardValue)
            .FlyStartTransform(_rewardIcon->GetNode());
        // This comes last because the callback may refresh the whole line and reset this tile.
        Invoke(onReceived, unit);
    });
}

void RecipeElements::OnClick() {
    if (!UnitData) return;
    // The last callback reads OnInfoPopupOpen when it runs, not at the tap, so an action replaced
    // in between takes effect.
    UIManager::Inst->ShowPopupUI<UIPopup_MenuInfo>(
        "UI_Popup_MenuInfo", E_UIDir::Main, {{"Title", UIPopup_MenuInfo::Title::Step}, {"UnitIndex", UnitData->Index}},
        nullptr, Bind(this, [this](UIPopup_MenuInfo* popup) { Invoke(OnInfoPopupOpen, popup); }));
}
