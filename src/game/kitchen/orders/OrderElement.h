#pragma once

#include "data/Enums.h"

struct Table_Merge_Data;

namespace Game::Order {

// `Checked` lies between the last unit being handed over and its being paid for, while it flies to the order.
NAMED_ENUM(E_OrderElemState, int32_t, Wait, Checked, Finished);

// One line of an order: a unit, and how many of it are wanted.
class OrderElement {
public:
    // Of the running stage's theme. `Unit` is null if that has no such level.
    OrderElement(int indexInList, E_MergeType type, int level, int targetCount, int currentCount = 0);

    bool IsWaitingFor(int unitIndex) const;
    void Give(E_OrderGiveResult result);
    void Finish();

    const Table_Merge_Data* Unit = nullptr;
    E_OrderElemState ElemState = E_OrderElemState::Wait;
    int IndexInList = 0;  // Its position in the order, and its row in the widget.
    int TargetCount = 0;
    int CurrentCount = 0;
    bool IsPerfectClear = true;
};

}  // namespace Game::Order
