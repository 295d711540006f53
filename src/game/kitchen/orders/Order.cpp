/*
 * Takes an order from the customer's arrival to its result. SetCustomer must precede Start, which
 * sends the customer in and leads to SetReady. A serve has two halves: TryGiveOrder claims an
 * element, and ApplyGiveResult later finishes it, pays for it and checks whether the order is
 * complete. Finish settles the result, tells the listener and the stage, then calls OnExit, where
 * a subclass decides what becomes of the customer. Orders must be owned by a shared_ptr, as
 * several steps hold on to themselves.
 */
#include "game/kitchen/orders/Order.h"

#include "app/SoundManager.h"
#include "data/TableUtil.h"
#include "engine/core/Log.h"
#include "game/board/FieldRect.h"
#include "game/kitchen/ComboHandler.h"
#include "game/kitchen/customers/Customer.h"
#include "game/stage/GameData.h"
#include "game/stage/GameRoutineHandler.h"
#include "game/stage/GameScene.h"
#include "game/stage/StageProcess.h"
#include "ui/ingame/field/UI_OrderList.h"

namespace Game::Order {

namespace {

constexpr float LEAVE_DELAY = 0.2f;

BaseStageModule& StageRules() {
    return *GameScene::Inst->StageModule->Module;
}

float PriceUpgrade(E_MergeType type) {
    const GameData& data = *GameScene::Inst->Data;
    if (type == E_MergeType::Food) return data.GetUpgradeValue(E_BuffType::IncreaseFoodPrice);
    if (type == E_MergeType::Drink) return data.GetUpgradeValue(E_BuffType::IncreaseDrinkPrice);
    return 0;
}

}  // namespace

void Order::Init(int index, E_CustomerType customerType, std::vector<OrderElement> elements,
                 OrderStateDelegate onState) {
    Index = index;
    CustomerType = customerType;
    Elems = std::move(elements);
    if (std::erase_if(Elems, [](const OrderElement& element) { return !element.Unit; }) > 0) {
        Log::Error("An order asks for a unit that the stage's theme does not have");
    }
    // Numbered after the removal, so positions have no gaps: if the second of three is dropped,
    // the others get 0 and 1.
    for (int position = 0; OrderElement & element : Elems) element.IndexInList = position++;
    // The first delegate stays; another Init on the same order does not replace it.
    if (!OnOrderStats) OnOrderStats = std::move(onState);
    OrderResult = E_OrderResult::None;
}

void Order::SetCustomer(::Customer* customer) {
    Customer = customer;
    _customerData = customer ? customer->Data : nullptr;
}

void Order::SetRect(::FieldRect* rect) {
    FieldRect = rect;
}

void Order::Start() {
    Customer->MoveIn(Bind(this, [this] { SetReady(); }));
    Customer->StartMoveIn();
}

void Order::SetReady() {
    IsReady = true;
    // Comes before OnReady, so a widget attached by the listener is there when the subclass sets
    // the time bar.
    Invoke(OnOrderReady, this);
    OnReady();
}

void Order::SetUI(UI_OrderList* widget) {
    UI = widget;
    if (widget) widget->SetOrder(this);
}

bool Order::TryGiveOrder(int unitIndex, E_OrderGiveResult result, OrderElement*& element) {
    // Takes the first match, so a serve fills one element even if the order asks for the same unit
    // twice.
    const auto wanted =
        std::ranges::find_if(Elems, [unitIndex](const OrderElement& each) { return each.IsWaitingFor(unitIndex); });
    element = wanted == Elems.end() ? nullptr : &*wanted;
    if (!element) return false;
    element->Give(result);
    OnGive();
    return true;
}

void Order::ApplyGiveResult(OrderElement* element, E_OrderGiveResult result) {
    if (!element) return;
    // TryClear may lead to the order being released, and members are still used after it.
    const auto self = shared_from_this();
    if (UI) UI->RefreshOrderElements();
    if (Customer) Customer->OnGiveOrder(result);
    element->Finish();

    // This serve's own step of the combo already counts towards its tip.
    GameScene::Inst->Combo->AddCombo();
    const float rewardRate = _customerData ? _customerData->RewardRate : 1;
    // The rate applies to the price but not to the tip. A price of 55, a rate of 1.5 and a tip of
    // 10 give 82 + 10 = 92, as the half coin is cut off.
    const int total = GetTip() + static_cast<int>(rewardRate * static_cast<float>(GetPrice(element->Unit)));
    StageRules().ApplyOrderElemResult(result, total);

    const bool isFinished = TryClear();
    if (!isFinished) OnOrderLeftAfterGive();
    if (UI) UI->OnOrderElemFinish(total, isFinished);
}

int Order::GetPrice(const Table_Merge_Data* unit) const {
    const float factor = GetCostumeBuffValue(E_CustomerBuffType::CustomerOrderMoney) / 100 + 1;
    // The costume buff is a percentage of the row's price, while the upgrade is a flat sum that it
    // does not raise. A price of 40 with a buff of 25 and an upgrade of 5 gives 5 + 50 = 55.
    return static_cast<int>(PriceUpgrade(unit->Type) + factor * static_cast<float>(unit->Price));
}

int Order::GetTip() const {
    // The combo multiplies the customer's own tip and not the buff: a TipCoin of 2 at combo 3 adds
    // 6.
    const int comboTip = _customerData ? _customerData->TipCoin * GameScene::Inst->Combo->GetCurrentCombo() : 0;
    return static_cast<int>(GetCostumeBuffValue(E_CustomerBuffType::CustomerTipCoin)) + comboTip;
}

// By the row, because a dish may land after the customer has left.
float Order::GetCostumeBuffValue(E_CustomerBuffType type) const {
    return _customerData ? TableUtil::GetCostumeBuffValue(_customerData->Index, type) : 0;
}

bool Order::TryClear() {
    const auto isFinished = [](const OrderElement& element) { return element.ElemState == E_OrderElemState::Finished; };
    if (!std::ranges::all_of(Elems, isFinished)) return false;
    Finish(GetOrderClearResult());
    return true;
}

void Order::Finish(E_OrderResult result) {
    // The first result stands, so the finish is announced and the customer dealt with just once.
    if (OrderResult != E_OrderResult::None) return;
    // The counter lets go of the order on hearing of this.
    const auto self = shared_from_this();
    // Set before anyone is told, so that listeners can already ask GetIsSuccessResult.
    OrderResult = result;
    Invoke(OnOrderFinish, this);
    StageRules().ApplyOrderFinishResult(this, result);
    SoundManager::Inst->PlaySFX("sfx_finish_stage_mission");
    OnExit();
}

bool Order::GetIsSuccessResult() const {
    return OrderResult == E_OrderResult::Cleared || OrderResult == E_OrderResult::Cleared_Like;
}

bool Order::Fail_TryGetArea(Vec2& position, Vec2& size) {
    position = size = {};
    if (!FieldRect) return false;
    // Half the rect's height, moved down by half of that: for a SIZE_Y of 4 the area is 2 high and
    // sits 1 below the rect's position.
    size = {FieldRect->SIZE_X, FieldRect->SIZE_Y / 2};
    position = FieldRect->GetRectPos() - Vec2{0, size.y / 2};
    return true;
}

void Order::OnOffTimeBar(bool isOn) {
    if (UI) UI->OnOffTimeBar(isOn);
}

void Order::SendCustomerAway() {
    GameScene::Inst->Routine->StartGameRoutine(Customer, [self = shared_from_this()](float& elapsed) {
        if (elapsed <= LEAVE_DELAY) return false;
        // Clears Customer as the walk out begins, so a later ApplyGiveResult leaves the customer
        // alone. Prices and tips still work, because _customerData stays.
        std::exchange(self->Customer, nullptr)->MoveOut(self->GetIsSuccessResult());
        // Null says that no customer stays for the next order.
        Invoke(self->OnMakeNextOrder, nullptr);
        return true;
    });
}

}  // namespace Game::Order
