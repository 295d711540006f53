/*
 * Opens a group with its layer and order when visited.
 */
#include "engine/scene/SortingGroup.h"

#include "engine/scene/DrawOrder.h"

REGISTER_COMPONENT(SortingGroup, Component, _layer, _order, _sortAtRoot)

void SortingGroup::Visit(SceneVisit& visit) {
    visit.BeginGroup({_layer, _order}, _sortAtRoot);
}
