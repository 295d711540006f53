#pragma once

#include "data/Enums.h"
#include "ui/framework/UIPopup.h"

class ContinueElements;

// Offers to carry on a stage that would be lost, with the status bar lifted above its dim. Open parameters: "FreeData"
// and "PayData" (const Table_Continue_Data*), either of which may be absent.
class UIPopup_GameContinue : public UIPopup {
    COMPONENT(UIPopup_GameContinue)

public:
    // Told the value that was bought. Each open forgets it.
    void SetSuccessAction(std::function<void(float)> action) { _successAction = std::move(action); }
    void OnContinueSuccess(float value);

protected:
    void OnUIOpen() override;
    void OnUIOpenEnd() override { UpdateUILayoutElements(); }
    void OnUICloseEnd() override;

private:
    void SetTopDesc(E_StageEndType endType, E_StageFailType failType);

    Handle<UIText> _continueDescText;
    Handle<ContinueElements> _gemElement;
    Handle<ContinueElements> _adElement;

    std::function<void(float)> _successAction;
};
