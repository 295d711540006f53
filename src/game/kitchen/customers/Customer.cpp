/*
 * Moves a pooled visitor to its place and out again while its figure loads on the side. MoveIn
 * sets up a walk that stands still until StartMoveIn, whereas MoveOut sets off at once and hands
 * the customer back to its handler at the end. Both use the one routine slot, so a new walk ends
 * the one before. Arrival is also kept in _hasArrived, so that a figure that loads late can still
 * take it on.
 */
#include "game/kitchen/customers/Customer.h"

#include "data/TableUtil.h"
#include "engine/scene/SortingGroup.h"
#include "game/kitchen/SellArea.h"
#include "game/stage/GameRoutineHandler.h"
#include "game/stage/GameScene.h"
#include "game/stage/tutorial/TutorialManager.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Costume.h"

REGISTER_COMPONENT(Customer, Component, _moveTr, _scaleTr, _baseTr, _sortingGroup)

void Customer::Init(CustomerHandler* handler) {
    _customerHandler = handler;
}

void Customer::ActivateCustomer(const Table_Customer_Data* data) {
    Data = data;
    if (data) StartCoroutine(ISetAsset());
}

Routine Customer::ISetAsset() {
    const Handle<CommonPool<ResourceAsset>> pool = _customerHandler->StartLoadAsset(Data->Index);
    if (!pool) co_return;
    co_await Until([pool] { return pool->IsInit; });
    ResourceAsset* visual = pool->Pop(_baseTr);
    if (!visual) co_return;

    visual->SetLocalScale({1, 1});
    Asset = std::make_unique<CustomerAsset>(visual);
    const std::string skin = UserDataManager::Inst->Costume->GetCostumePath(Data->Index);
    if (!skin.empty() && Asset->Skeleton) {
        Asset->Skeleton->SetSkin(skin);
        Asset->Skeleton->PlayAnimationLoop(CustomerSkeletonController::SkeletonClip::Walk_Normal);
    }
    // Shifts the figure so that its axis node lies on the base: an axis at (0.2, 1) moves it to
    // (-0.2, -1). This relies on the scale of 1 set above.
    if (const Node* axis = visual->Tr()->Find("Pos_Axis")) visual->SetLocalPos(-axis->LocalPosition());

    // A restored customer stands at the counter before the figure has loaded.
    Asset->SetIsArrived(_hasArrived);
}

// The figure goes back first, as that needs both Data and Asset. StopMove drops a walk under way
// without calling its completion.
void Customer::OnPush() {
    if (Data && Asset) _customerHandler->ReturnAsset(Data->Default, Asset->Visual);
    StopMove();
    Data = nullptr;
    Asset = nullptr;
    _hasArrived = false;
}

void Customer::MoveIn(Action onArrive) {
    // Those who walk pass behind those who wait.
    SetSortingOrder(IndexInOrder);
    SetMove(ReadyPos, false, [this, onArrive] {
        Invoke(onArrive);
        SetIsArrive(true);
        SetSortingOrder(SellArea::MAX_CUSTOMER);
    });
}

void Customer::MoveOut(bool isSuccess) {
    // Places 0, 1 and 2 give 2, 1 and 0, the reverse of the walk in, and all stay below the 3 of
    // those who wait.
    SetSortingOrder(SellArea::MAX_CUSTOMER - 1 - IndexInOrder);
    if (Asset) Asset->SetIsComplete(true, isSuccess);
    SetMove(ExitPos, true, [this] { _customerHandler->KillCustomer(this); });
}

void Customer::SetMove(Vec2 destination, bool isActiveOnStart, Action onComplete) {
    StopMove();
    // Without speed there is no walk, and onComplete is not called.
    if (Speed <= 0) return;
    const Vec2 start = _moveTr->LocalPosition();
    const float duration = Distance(start, destination) / Speed;
    // A customer already at its destination completes at once, without waiting for StartMoveIn.
    if (duration <= 0) {
        onComplete();
        SetLocalPosition(destination);
        return;
    }

    _isMoveActive = isActiveOnStart;
    _moveRoutine = GameScene::Inst->Routine->StartGameRoutine(this, [=, this](float& elapsed) {
        if (!_isMoveActive) return false;
        // Asked at every step because the figure may finish loading in the middle of the walk;
        // success jumps straight to the destination.
        if (!TryBecomeTutorialCustomer() && elapsed < duration) {
            SetLocalPosition(Lerp(start, destination, Clamp01(elapsed / duration)));
            return false;
        }
        SetLocalPosition(destination);
        // The slot is emptied before onComplete, which may send the customer back to the pool or
        // start another walk. Otherwise StopMove would kill the routine that is still running, or
        // a new walk's handle would be lost.
        _moveRoutine = nullptr;
        onComplete();
        return true;
    });
}

void Customer::StopMove() {
    if (const GameCoroutinePtr walk = std::exchange(_moveRoutine, nullptr)) walk->Kill();
}

// A lesson does not wait for its first customer to walk.
bool Customer::TryBecomeTutorialCustomer() {
    TutorialManager& tutorial = *TutorialManager::Inst;
    if (!Asset || !tutorial.IsProgressTutorial() || tutorial.HasCustomerAsset()) return false;
    tutorial.SetCustomerAsset(Asset.get());
    return true;
}

void Customer::OnGiveOrder(E_OrderGiveResult result) {
    if (Asset && result == E_OrderGiveResult::Success) Asset->PlayHappyAnim();
}

void Customer::SetDanger(bool isDanger) {
    if (Asset) Asset->SetIsAngry(isDanger);
}

void Customer::SetIsArrive(bool isArrived) {
    _hasArrived = isArrived;
    if (Asset) Asset->SetIsArrived(isArrived);
}

float Customer::GetCostumeBuffValue(E_CustomerBuffType type) const {
    return Data ? TableUtil::GetCostumeBuffValue(Data->Index, type) : 0;
}

void Customer::SetSortingOrder(int order) {
    _sortingGroup->SetSortingOrder(order);
}
