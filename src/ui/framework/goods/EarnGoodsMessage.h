#pragma once

#include "engine/core/Action.h"

// How a flight of goods icons ends.
struct EarnGoodsMessage {
    float EndJumpTime = 1;
    Action ReachCB;  // Runs once for each icon, after its last hop.
};
