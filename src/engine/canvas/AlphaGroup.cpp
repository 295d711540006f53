/*
 * Narrows what the visit carries: alphas multiply, and touches once refused stay refused.
 */
#include "engine/canvas/AlphaGroup.h"

#include "engine/scene/DrawOrder.h"

REGISTER_COMPONENT(AlphaGroup, Component, _alpha, _takesTouches)

void AlphaGroup::Visit(SceneVisit& visit) {
    visit.alpha *= _alpha;
    visit.takesTouches &= _takesTouches;
}
