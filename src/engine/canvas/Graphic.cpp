/*
 * Registers the colour and touch switch that canvas widgets build on.
 */
#include "engine/canvas/Graphic.h"

REGISTER_COMPONENT(Graphic, Visual, _color, _touch)
