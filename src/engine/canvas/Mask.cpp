#include "engine/canvas/Mask.h"

#include "engine/scene/DrawOrder.h"

REGISTER_COMPONENT(Mask, Component)

void Mask::Visit(SceneVisit& visit) {
    const Rect bounds = visit.toWorld.Bounds(visit.rect);
    visit.clip = visit.clip ? visit.clip->Intersection(bounds) : bounds;
}
