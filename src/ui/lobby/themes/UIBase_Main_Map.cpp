/*
 * Registers the frame's button parent, upgrade button and list of stage buttons.
 */
#include "ui/lobby/themes/UIBase_Main_Map.h"

REGISTER_COMPONENT(UIBase_Main_Map, UIBase, _stageButtonParent, _upgradeButton, _stageButtons)
