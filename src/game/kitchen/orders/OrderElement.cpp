/*
 * Follows one order line from waiting, through handed over, to paid for. Give counts the units and
 * moves a full line to Checked, and Finish closes only a line in that state, so a payment that
 * lands while units are still missing leaves it waiting.
 */
#include "game/kitchen/orders/OrderElement.h"

#include "data/tables/StageRecords.h"
#include "game/stage/GameData.h"
#include "game/stage/GameScene.h"

namespace Game::Order {

OrderElement::OrderElement(int indexInList, E_MergeType type, int level, int targetCount, int currentCount)
    : Unit(GameScene::Inst->Data->GetUnitData(type, level)),
      ElemState(currentCount < targetCount ? E_OrderElemState::Wait : E_OrderElemState::Finished),
      IndexInList(indexInList),
      TargetCount(targetCount),
      CurrentCount(currentCount) {}

bool OrderElement::IsWaitingFor(int unitIndex) const {
    return ElemState == E_OrderElemState::Wait && Unit->Index == unitIndex;
}

// With a target of 2, the first call leaves 1 and Wait, the second gives 2 and Checked.
void OrderElement::Give(E_OrderGiveResult result) {
    CurrentCount = std::min(CurrentCount + 1, TargetCount);
    if (CurrentCount == TargetCount && ElemState == E_OrderElemState::Wait) ElemState = E_OrderElemState::Checked;
    if (result == E_OrderGiveResult::Fail) IsPerfectClear = false;
}

void OrderElement::Finish() {
    if (ElemState == E_OrderElemState::Checked) ElemState = E_OrderElemState::Finished;
}

}  // namespace Game::Order
