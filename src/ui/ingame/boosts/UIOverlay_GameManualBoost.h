#pragma once

#include "data/Enums.h"
#include "ui/framework/UIBase.h"

class Animator;
class Image;
class UIButton;
class UIText;
class UI_Stencil;
struct Table_Boost_Data;

// Dims the stage but for one area, while a manual boost is aimed or the cause of a failure is pointed out. The open
// parameter "Layer" (E_InGameStencilLayer) picks what is shown over the dim.
class UIOverlay_GameManualBoost : public UIBase {
    COMPONENT(UIOverlay_GameManualBoost)

public:
    UI_Stencil* Stencil() const;

    void SetLayer(E_InGameStencilLayer layer);
    void SetCommonBoostContent(const std::string& iconName, const Table_Boost_Data* boost);

    // `apply` is told the confirmed amount.
    void SetAddMergeBoostContent(std::function<void(int)> apply);

    // 0 for an index that is no button's.
    static int GetAddMergeMassAmount(int buttonIndex);

protected:
    void OnUIInit() override;
    void OnUIOpen() override;

private:
    void UpdateAddMergeBtns();
    void OnClick_AddMergeBtn(int index);
    void OnClick_ConfirmAddMerge(const std::function<void(int)>& apply) const;
    Task<> InvokeButtonSequence();

    std::vector<Handle<Node>> _layers;
    Handle<Node> _dummyImg;
    Handle<UI_Stencil> _stencil;
    Handle<Image> _boostIcon;
    Handle<UIText> _boostGameDesText;
    Handle<Animator> _lockUI;
    Handle<Node> _tutoAnimObject;
    std::vector<Handle<UIButton>> _addMergeBtns;
    Handle<UIButton> _addMergeConfirmBtn;

    int _selectedAddMergeIdx = -1;
    bool _hasMonthlyPass = false;
};
