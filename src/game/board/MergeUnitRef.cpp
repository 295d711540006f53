/*
 * Ties a ref to the unit's current stay, so one made from null or a pooled unit is empty.
 */
#include "game/board/MergeUnitRef.h"

#include "game/board/MergeUnit.h"

MergeUnitRef::MergeUnitRef(MergeUnit* unit) : _unit(unit) {
    if (unit && unit->UnitState() != MergeUnit::E_UnitState::None) _stay = unit->_stay.GetLife();
}

MergeUnit* MergeUnitRef::operator->() const {
    if (!Get()) ThrowEmptyHandle(__PRETTY_FUNCTION__);
    return _unit;
}
