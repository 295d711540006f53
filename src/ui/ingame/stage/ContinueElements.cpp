/*
 * Fills one continue offer and decides how its button is paid. SetElem resolves the offer's rows,
 * stores the success action with its value already bound, and sets up an ordinary shop button. The
 * advertisement and gem cases then adjust that button, so they must run after SetShopButton. Both
 * the shop purchase and an owned item end in _onItemUseSuccess.
 */
#include "ui/ingame/stage/ContinueElements.h"

#include "app/Util.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "engine/core/Format.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/widgets/UIButton.h"
#include "ui/framework/widgets/UIText.h"
#include "ui/shop/purchase/UIExtension_Shop.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"

REGISTER_COMPONENT(ContinueElements, BaseElements, _slotObject, _valueText, _quantityText)

namespace {

constexpr int CONFIRM_STRING = 10000;
constexpr int WATCH_AD_STRING = 1007;
constexpr int AMOUNT_STRING = 3007;
constexpr int SECONDS_STRING = 3008;

}  // namespace

void ContinueElements::SetElem(const Table_Continue_Data* offer, std::function<void(float)> onSuccess) {
    // Cleared before the early returns, so an offer that cannot be shown does not keep the
    // previous one's action.
    _onItemUseSuccess = nullptr;
    if (!offer) return;
    const auto [product, item, value] = TableUtil::GetDataGroupFromContinueData(offer);
    if (!product || !item) return;

    _slotObject->SetActive(true);
    Util::SetSprite(icon, ResourceManager::E_Atlas::Icon_Common, item->Icon);
    SetOnSuccess(std::move(onSuccess), value);
    SetContent(offer->EndType, value);
    // The listener reads _onItemUseSuccess when the purchase succeeds, so it runs whatever action
    // is stored at that moment.
    UIExtension_Shop::SetShopButton(button, product->Index, Bind(this, [this] { Invoke(_onItemUseSuccess); }), -1,
                                    UIExtension_Shop::E_UIBtnArea::Detail);
    if (product->BuyType == E_Buy_Type::IAD) SetElem_AD();
    if (product->BuyType == E_Buy_Type::Gem) SetElem_Gem(item);
}

void ContinueElements::SetOnSuccess(std::function<void(float)> onSuccess, float value) {
    _onItemUseSuccess = [onSuccess = std::move(onSuccess), value] { Invoke(onSuccess, value); };
}

void ContinueElements::SetContent(E_StageEndType endType, float value) {
    const bool isTime = endType == E_StageEndType::Time;
    // Other end types have no amount to display, so their text is hidden.
    const bool hasValue = isTime || endType == E_StageEndType::Customer;
    _valueText->SetActive(hasValue);
    if (hasValue) _valueText->SetString(Format(Util::GetDes(isTime ? SECONDS_STRING : AMOUNT_STRING), value));
}

void ContinueElements::SetElem_AD() {
    button->ButtonText()->SetString(Util::GetDes(WATCH_AD_STRING));
    _quantityText->SetActive(false);
}

void ContinueElements::SetElem_Gem(const Table_Item_Data* item) {
    const int owned = UserDataManager::Inst->Goods->GetItem(item->Index);
    _quantityText->SetActive(true);
    _quantityText->SetString(Format("x{0}", owned));
    // With none owned, the shop button set up by SetElem stays as it is, and the player pays the
    // gem price.
    if (owned <= 0) return;

    button->EnableDetailIcon(false);
    button->ButtonText()->SetString(Util::GetDes(CONFIRM_STRING));
    // Replaces the shop listener, so an owned item is used up instead of gems. The offer succeeds
    // only if the item could really be taken.
    button->SetListener(WhileOpened(this, [this, item] {
        if (UserDataManager::Inst->Goods->MinusItem(item->Index, 1)) Invoke(_onItemUseSuccess);
    }));
}
