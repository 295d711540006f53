#pragma once

#include "engine/core/Enum.h"

NAMED_ENUM(Ease, uint8_t, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
           InBack, OutBack, InOutBack, OutElastic, OutBounce);

// Bends a progress from 0 to 1. Both ends stay exact; in between, the Back and Elastic curves leave that range.
float Eased(Ease ease, float progress);
