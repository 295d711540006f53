#pragma once

#include "engine/canvas/PointerHandlers.h"
#include "engine/scene/Component.h"

// On a canvas: inside a given rectangle, the rearmost widget that a touch would hit is passed over.
class UICustomRaycaster : public Component, public IHitFilter {
    COMPONENT(UICustomRaycaster)

public:
    void FilterHits(Vec2 worldPosition, std::vector<Visual*>& hits) override;

private:
    Handle<Node> _targetRect;
};
