/*
 * Gates presses and clicks on the button's own enabled flag, and changes the sprites, visibility
 * and colours of its pieces. A pointer click goes through the base class first and then runs the
 * single stored action. The colour setters all end in Tint, which makes sure the authored preset
 * has gone on before any other colour.
 */
#include "ui/framework/widgets/UIButton.h"

#include "app/SoundManager.h"
#include "app/Util.h"
#include "ui/lobby/reddot/UIReddot.h"

REGISTER_COMPONENT(UIButton, Button, Optional(_buttonImg_BG), Optional(_buttonImg_Shadow), Optional(_buttonImg_Outline),
                   Optional(_detail_Layer), Optional(_detail_Icon), Optional(_detail_Text), Optional(_price_Layer),
                   Optional(_price_BG), Optional(_price_Icon), Optional(_price_Text), Optional(_reddot),
                   Optional(_sale), _buttonColor, _clickSound)

void UIButton::RemoveListener() {
    _onClickAction = nullptr;
    Clicked.Clear();
}

void UIButton::InvokeOnClick() {
    // Does not look at _isEnabled, and plays a fixed sound after the handlers instead of
    // _clickSound.
    Clicked.Raise();
    Invoke(_onClickAction);
    if (SoundManager::Inst) SoundManager::Inst->PlaySFX("ui_button_click");
}

void UIButton::OnPointerDown(const PointerEvent& event) {
    if (_isEnabled) Button::OnPointerDown(event);
}

void UIButton::OnPointerClick(const PointerEvent& event) {
    if (!_isEnabled || !event.isPrimary) return;
    // The sound needs an interactable button, but the action below runs either way.
    if (SoundManager::Inst && IsInteractable()) SoundManager::Inst->PlaySFX(_clickSound);
    Button::OnPointerClick(event);
    Invoke(_onClickAction);
}

void UIButton::SetIcon(E_Atlas atlas, const std::string& name) {
    SetIcon(ResourceManager::Inst->LoadFromAtlas(atlas, name));
}

void UIButton::SetIcon(E_Atlas atlas, E_Item item) {
    SetIcon(atlas, Format("Icon_{0}", item));
}

void UIButton::SetIcon(const Sprite* sprite) {
    // Setting a sprite also shows the icon, so a caller that wants it hidden must hide it
    // afterwards.
    EnableDetailIcon(true);
    Util::SetSprite(_detail_Icon, sprite);
}

void UIButton::SetAdIcon() {
    SetIcon(E_Atlas::Icon_Common, "Icon_Ad");
}

void UIButton::SetPriceIcon(E_Atlas atlas, const std::string& name) {
    EnablePriceIcon(true);
    Util::SetSprite(_price_Icon, atlas, name);
}

void UIButton::SetPriceIcon(E_Atlas atlas, E_Item item) {
    SetPriceIcon(atlas, Format("Icon_{0}", item));
}

void UIButton::EnableIcon(bool isShown) {
    EnableDetailIcon(isShown);
    EnablePriceIcon(isShown);
}

void UIButton::EnableDetailIcon(bool isShown) {
    Util::SetActive(_detail_Icon, isShown);
}

void UIButton::EnablePriceIcon(bool isShown) {
    Util::SetActive(_price_Icon, isShown);
}

void UIButton::EnableDetail(bool isShown) {
    Util::SetActive(_detail_Layer, isShown);
}

void UIButton::EnablePrice(bool isShown) {
    Util::SetActive(_price_Layer, isShown);
}

Node* UIButton::GetCenterTransform() {
    // Made on the first call and kept, so later calls return the same node.
    if (!_centerTr) _centerTr = Node::Create("CENTER", GetNode());
    return _centerTr;
}

void UIButton::SetColor(E_ButtonColor preset) {
    _buttonColor = preset;
    SetColor(ColorManager::Instance->GetButtonColor(preset));
}

void UIButton::SetColor(const ColorManager::ColorData_Button& colors) {
    SetButtonBGColor(colors.BG);
    SetButtonOutlineColor(colors.Outline);
    SetButtonShadowColor(colors.Shadow);
    SetPriceBGColor(colors.PriceBG);
}

void UIButton::OnEnable() {
    ApplyAuthoredColor();
}

// The palette is not there yet when a prefab is read, so its preset waits for the first showing or the first tint.
void UIButton::ApplyAuthoredColor() {
    // Without a palette the test stops before the exchange, so the flag stays false and a later
    // call tries again. Otherwise the flag is set before SetColor runs, because its tints call
    // back into this method and would recurse without end.
    if (!ColorManager::Instance || std::exchange(_isAuthoredColorApplied, true)) return;
    if (_buttonColor != E_ButtonColor::NONE) SetColor(_buttonColor);
}

void UIButton::Tint(Image* image, Color color) {
    // If the preset came after this colour, the first OnEnable would paint over what the caller
    // chose.
    ApplyAuthoredColor();
    Util::SetColor(image, color);
}
