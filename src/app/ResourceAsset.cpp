/*
 * Registers the component type; its methods are inline in the header.
 */
#include "app/ResourceAsset.h"

REGISTER_COMPONENT(ResourceAsset, Component)
