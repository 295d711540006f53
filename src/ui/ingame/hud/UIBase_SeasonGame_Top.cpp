/*
 * Shows the energy, coins and gems and gives out their icon nodes. The amounts are written only in
 * OnUpdateGoods, which reads all three afresh from the user data; opening the view doesn't fill
 * them by itself. A tap on the energy opens its info popup.
 */
#include "ui/ingame/hud/UIBase_SeasonGame_Top.h"

#include "engine/core/Format.h"
#include "game/stage/tutorial/TutorialManager.h"
#include "ui/ingame/goods/UIPopup_GoodsInfo.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"

REGISTER_COMPONENT(UIBase_SeasonGame_Top, UIBase, _energyButton, _energyStatus, _coinStatus, _gemStatus)

void UIBase_SeasonGame_Top::OnUIInit() {
    _energyButton->SetListener([this] { OnClick_Energy(); });
}

void UIBase_SeasonGame_Top::OnUIOpen() {
    TutorialManager::Inst->AddChatTutorialTrans("Energy", _energyButton->GetNode());
}

void UIBase_SeasonGame_Top::OnUpdateGoods() {
    const UserData_Goods& goods = *UserDataManager::Inst->Goods;
    _energyStatus.ValueText->SetString(ToText(goods.GetGoods(E_Item::Energy)));
    _coinStatus.ValueText->SetString(ToText(goods.GetGoods(E_Item::Coin)));
    _gemStatus.ValueText->SetString(ToText(goods.GetGoods(E_Item::Gem)));
    // Later siblings are drawn over earlier ones, so this must be repeated whenever a popup may
    // have been added since.
    GetNode()->SetAsLastSibling();
}

Node* UIBase_SeasonGame_Top::GetGoodsTransform(E_Item kind) const {
    switch (kind) {
        case E_Item::Energy:
            return _energyStatus.Icon->GetNode();
        case E_Item::Coin:
            return _coinStatus.Icon->GetNode();
        case E_Item::Gem:
            return _gemStatus.Icon->GetNode();
        default:
            // Other items have no counter here, so a caller must be ready for null.
            return nullptr;
    }
}

void UIBase_SeasonGame_Top::OnClick_Energy() {
    UIPopup_GoodsInfo::Show(E_Item::Energy);
}
