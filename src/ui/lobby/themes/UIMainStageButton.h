#pragma once

#include "ui/framework/widgets/UIButton.h"

struct Table_Stage_Data;

// A stage on the map, with a look for each state that it can be in. A tap opens the stage's entry popup.
class UIMainStageButton : public Component {
    COMPONENT(UIMainStageButton)

public:
    NESTED_ENUM(E_StageState, int32_t, Locked, NewOpen, Played, Current, Error = 99);

    struct ButtonGroup {
        E_StageState State = E_StageState::Locked;
        Handle<Node> Object;
        Vec2 InfoPos;

        FIELDS(State, Object, InfoPos);
    };

    void Init();
    void Set(const Table_Stage_Data* stage, E_StageState state);
    void OnClick();

private:
    std::vector<ButtonGroup> _stageButtonDictionary;
    Handle<Node> _stageInfoTr;
    Handle<UIText> _uiStageText;
    Handle<UIButton> _uiButton;
    const Table_Stage_Data* _stageData = nullptr;
};
