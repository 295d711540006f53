#pragma once

#include "engine/scene/Component.h"

// Clips the widgets of its subtree, and the touches on them, to its node's rectangle.
class Mask : public Component {
    COMPONENT(Mask)

public:
    void Visit(SceneVisit& visit) override;
};
