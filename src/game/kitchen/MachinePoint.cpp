/*
 * Attaches a stand to a machine's place in the field and finds the node that carries the machine;
 * without a stand, both handles stay empty.
 */
#include "game/kitchen/MachinePoint.h"

#include "app/ResourceAsset.h"
#include "game/board/FieldRect.h"

REGISTER_COMPONENT(MachinePoint, Component, _unitType, _touchRect)

void MachinePoint::OnReset(ResourceAsset* stand) {
    Asset = stand;
    Machine = nullptr;
    if (!stand) return;
    stand->SetParent(Tr);
    stand->SetLocalPos({});
    Machine = stand->Tr()->Find("Machine");
}

FieldRect* MachinePoint::TouchRect() const {
    return _touchRect;
}
