/*
 * Registers the catch-all touch area with its switch as a field.
 */
#include "engine/canvas/HitArea.h"

REGISTER_COMPONENT(HitArea, Visual, _touch)
