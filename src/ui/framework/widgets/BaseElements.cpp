/*
 * Registers the row base with both of its fields optional.
 */
#include "ui/framework/widgets/BaseElements.h"

REGISTER_COMPONENT(BaseElements, Component, Optional(button), Optional(icon))
