#pragma once

#include "ui/framework/UIBase.h"
#include "ui/lobby/themes/UIMainStageButton.h"

// The frame for a map of a theme's stages. It has no behaviour, and no tab leads to it.
class UIBase_Main_Map : public UIBase {
    COMPONENT(UIBase_Main_Map)

    Handle<Node> _stageButtonParent;
    Handle<UIButton> _upgradeButton;
    std::vector<Handle<UIMainStageButton>> _stageButtons;
};
