/*
 * Leaves all clipping to the scene visit that passes the node.
 */
#include "engine/canvas/Mask.h"

#include "engine/scene/DrawOrder.h"

REGISTER_COMPONENT(Mask, Component)

void Mask::Visit(SceneVisit& visit) {
    visit.ClipToRect();
}
