#pragma once

#include "ui/framework/widgets/BaseElements.h"

class UIPopup_MenuInfo;
class UIText;
struct Table_Merge_Data;

// One tile of a recipe: a dish that opens its info popup, or a lock, with the tier's number and a reward to claim.
class RecipeElements : public BaseElements {
    COMPONENT(RecipeElements)

public:
    // Back to a locked tile without a number, a reward or actions.
    void ResetElement();
    void SetUnitData(const Table_Merge_Data* unit);
    void SetLevelArea(int level);

    // Offers the dish's reward, if it has one. `onReceived` runs once it has been granted.
    void SetRewardBubble(std::function<void(const Table_Merge_Data*)> onReceived);
    void SetPopupOpenAction(std::function<void(UIPopup_MenuInfo*)> action) { OnInfoPopupOpen = std::move(action); }

    const Table_Merge_Data* UnitData = nullptr;

private:
    void OnClick();

    Handle<Node> _layerLock;
    Handle<Node> _layerUnLock;
    Handle<Node> _layerLevel;
    Handle<UIText> _numText;
    Handle<Node> _layerRewardBubble;
    Handle<Image> _rewardIcon;
    Handle<UIButton> _rewardBubbleButton;

    std::function<void(UIPopup_MenuInfo*)> OnInfoPopupOpen;
};
