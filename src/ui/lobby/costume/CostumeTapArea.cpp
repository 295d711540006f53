/*
 * Registers the figures' tap button, whose one override is inline.
 */
#include "ui/lobby/costume/CostumeTapArea.h"

REGISTER_COMPONENT(CostumeTapArea, Button)
