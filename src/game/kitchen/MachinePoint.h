#pragma once

#include "data/tables/TableEnums.h"
#include "engine/scene/Component.h"

class FieldRect;
class ResourceAsset;

// The place of one cooking machine in a field. It carries a stand even while its machine has not been bought.
class MachinePoint : public Component {
    COMPONENT(MachinePoint)

public:
    void Init() { Tr = GetNode(); }
    void OnReset(ResourceAsset* stand);

    E_MergeType UnitType() const { return _unitType; }
    FieldRect* TouchRect() const;

    Handle<Node> Tr;
    Handle<ResourceAsset> Asset;  // The stand.
    Handle<Node> Machine;         // Where on the stand the machine goes.

private:
    E_MergeType _unitType = E_MergeType::Food;
    Handle<FieldRect> _touchRect;
};
