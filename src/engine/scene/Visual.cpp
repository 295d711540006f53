/*
 * Enters visuals into the visit, and gives world visuals a sort key unless on a canvas.
 */
#include "engine/scene/Visual.h"

#include "engine/scene/DrawOrder.h"

void Visual::Visit(SceneVisit& visit) {
    visit.Add(*this);
}

REGISTER_COMPONENT(WorldVisual, Visual, _layer, _order, _onCanvas)

std::optional<SortKey> WorldVisual::GetSortKey() const {
    if (_onCanvas) return std::nullopt;
    return SortKey{_layer, _order};
}
