// Util: the setters that do nothing without a target.

#include "app/Util.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SpriteRenderer.h"
#include "ui/framework/widgets/UISwitch.h"
#include "ui/lobby/reddot/UIReddot.h"

void Util::SetActive(Node* object, bool active) {
    if (object) object->SetActive(active);
}

void Util::SetActive(Component* component, bool active) {
    if (component) component->SetActive(active);
}

// The new state is worked out from the node's own flag, so a second call undoes the first.
void Util::SetActiveOnOff(Node* object) {
    if (object) object->SetActive(!object->IsActiveSelf());
}

void Util::SetTextString(UIText* text, std::string value) {
    if (text) text->SetString(std::move(value));
}

void Util::SetTextString(Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

// The text is looked up before the target is checked, so a nonzero index needs the string table
// even when the target is null. The target receives finished text and not the index.
void Util::SetTextIndex(UIText* text, int index) {
    SetTextString(text, GetDes(index));
}

void Util::SetTextIndex(Text* text, int index) {
    SetTextString(text, GetDes(index));
}

// A null sprite is passed on to the image, whereas the SpriteRenderer overload ignores it.
void Util::SetSprite(Image* image, const Sprite* sprite) {
    if (image) image->SetSprite(sprite);
}

void Util::SetSprite(Image* image, ResourceManager::E_Atlas atlas, std::string_view name) {
    // The atlas is consulted only when there is an image to fill.
    if (image) image->SetSprite(ResourceManager::Inst->LoadFromAtlas(atlas, name));
}

// The icon is found by the name of the enum member, so renaming a member of E_Item changes which
// icon is asked for.
void Util::SetSprite(Image* image, E_Item item) {
    if (image) image->SetSprite(ResourceManager::Inst->LoadIconUI(EnumName(item)));
}

// A null sprite leaves the renderer with the one it has.
void Util::SetSprite(SpriteRenderer* renderer, const Sprite* sprite) {
    if (renderer && sprite) renderer->SetSprite(sprite);
}

void Util::SetSprite(SpriteRenderer* renderer, ResourceManager::E_Atlas atlas, std::string_view name) {
    // Goes through the overload above, so a lookup that gives null keeps the present sprite.
    if (renderer) SetSprite(renderer, ResourceManager::Inst->LoadFromAtlas(atlas, name));
}

void Util::SetColor(Graphic* graphic, Color color) {
    if (graphic) graphic->SetColor(color);
}

void Util::SetColor(SpriteRenderer* renderer, Color color) {
    if (renderer) renderer->SetColor(color);
}

void Util::SetBtnListener(UIButton* button, Action action) {
    if (button) button->SetListener(std::move(action));
}

void Util::SetBtnListener(Button* button, Action action) {
    if (!button) return;
    // Clearing first makes this a replacement, as "Set" suggests; without it, each call would add
    // another action to the same click. It also removes listeners that other code subscribed.
    button->Clicked.Clear();
    button->Clicked.Subscribe(button, std::move(action));
}

// The badge goes through SetReddot, whose own check covers a button that has none.
void Util::SetBtnReddot(UIButton* button, E_ReddotType type, int index) {
    if (button) SetReddot(button->Reddot(), type, index);
}

void Util::SetReddot(UIReddot* reddot, E_ReddotType type, int index) {
    if (reddot) reddot->InitDot(type, index);
}

void Util::SetSwitchOn(UISwitch* uiSwitch, bool isOn) {
    if (uiSwitch) uiSwitch->Set(isOn);
}

void Util::SetSwitchAction(UISwitch* uiSwitch, std::function<void(bool)> action) {
    if (uiSwitch) uiSwitch->SetSwitchAction(std::move(action));
}

// The amount is passed on as given, with no clamping here.
void Util::FillImage(Image* image, float amount) {
    if (image) image->SetFillAmount(amount);
}

void Util::SetAnimTrigger(Animator* animator, std::string_view trigger) {
    if (animator) animator->SetTrigger(trigger);
}
