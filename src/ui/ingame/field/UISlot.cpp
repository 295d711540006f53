/*
 * Registers the component with its base and no bound fields.
 */
#include "ui/ingame/field/UISlot.h"

REGISTER_COMPONENT(UISlot, Component)
