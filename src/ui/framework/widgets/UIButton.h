#pragma once

#include "app/ColorManager.h"
#include "app/ResourceManager.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "ui/framework/widgets/UIText.h"

class UIReddot;

// The button of every screen: one click action, a detail group (icon and label), a price group, a badge, a sale marker
// and colour presets. Any of its pieces may be absent and is then skipped.
//
// SetEnabled(false) stops everything. SetInteractable(false) stops only the `Clicked` listeners, not the action, and
// the DISABLE colour stops nothing.
class UIButton : public Button {
    COMPONENT(UIButton)

public:
    using E_Atlas = ResourceManager::E_Atlas;

    void SetListener(Action action) { _onClickAction = std::move(action); }

    // Clears the action and the listeners.
    void RemoveListener();
    void SetEnabled(bool isEnabled) { _isEnabled = isEnabled; }
    bool IsEnabled() const { return _isEnabled; }

    // A click by code, which nothing stops.
    void InvokeOnClick();

    void SetIcon(ResourceManager::E_Atlas atlas, const std::string& name);
    void SetIcon(ResourceManager::E_Atlas atlas, E_Item item);
    void SetIcon(const Sprite* sprite);
    void SetAdIcon();
    void SetPriceIcon(ResourceManager::E_Atlas atlas, const std::string& name);
    void SetPriceIcon(ResourceManager::E_Atlas atlas, E_Item item);

    // EnableIcon is for both icons.
    void EnableIcon(bool isShown);
    void EnableDetailIcon(bool isShown);
    void EnablePriceIcon(bool isShown);
    void EnableDetail(bool isShown);
    void EnablePrice(bool isShown);

    UIText* ButtonText() const { return _detail_Text; }
    UIText* PriceText() const { return _price_Text; }
    UIReddot* Reddot() const { return _reddot; }
    Node* Sale() const { return _sale; }

    // A point at the button's visual centre, whatever its pivot.
    Node* GetCenterTransform();

    // Writing ButtonColor applies nothing.
    E_ButtonColor ButtonColor() const { return _buttonColor; }
    void SetButtonColor(E_ButtonColor preset) { _buttonColor = preset; }
    void SetColor(E_ButtonColor preset);
    void SetColor(const ColorManager::ColorData_Button& colors);
    void SetColor(Color color) { SetButtonBGColor(color); }
    void SetButtonBGColor(Color color) { Tint(_buttonImg_BG, color); }
    void SetButtonOutlineColor(Color color) { Tint(_buttonImg_Outline, color); }
    void SetButtonShadowColor(Color color) { Tint(_buttonImg_Shadow, color); }
    void SetPriceBGColor(Color color) { Tint(_price_BG, color); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    void ApplyAuthoredColor();
    void Tint(Image* image, Color color);

    Handle<Image> _buttonImg_BG;
    Handle<Image> _buttonImg_Shadow;
    Handle<Image> _buttonImg_Outline;
    Handle<Node> _detail_Layer;
    Handle<Image> _detail_Icon;
    Handle<UIText> _detail_Text;
    Handle<Node> _price_Layer;
    Handle<Image> _price_BG;
    Handle<Image> _price_Icon;
    Handle<UIText> _price_Text;
    Handle<UIReddot> _reddot;
    Handle<Node> _sale;
    E_ButtonColor _buttonColor = E_ButtonColor::NONE;
    std::string _clickSound;
    bool _isAuthoredColorApplied = false;
    Handle<Node> _centerTr;
    bool _isEnabled = true;
    Action _onClickAction;
};
