#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Signal.h"

class Text;

// One line that the player can type in. Its own sprite is the background, `label` shows the text, never as markup, and
// `placeholder` is shown while there is none.
class TextField : public Image, public IPressHandler, public ISelectHandler {
    COMPONENT(TextField)

public:
    TextField() { SetCatchesTouches(true); }

    // Also when code changes the text.
    Signal<const std::string&> Changed;

    // On Return, or when the field loses the keyboard.
    Signal<const std::string&> EditEnded;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);

    // In characters; 0 sets no limit.
    void SetCharacterLimit(int limit);

    void OnPointerDown(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    bool OnKeyboard(const InputEvent& event) override;
    void Draw(const DrawContext& context) override;

protected:
    void OnFieldsSet() override;
    void OnDisable() override;

private:
    void OnKey(const InputEvent& event);

    // Puts as much of `text` as the limit allows in place of the bytes from `first` to `last`, and the caret after it.
    void Replace(size_t first, size_t last, std::string_view text);
    void MoveCaret(size_t caret);
    size_t Previous(size_t index) const;
    size_t Next(size_t index) const;
    void Show();

    Handle<Text> _label;
    Handle<Node> _placeholder;
    std::string _text;
    int _characterLimit = 0;

    std::string _composition;
    size_t _caret = 0;  // A byte index.
    double _blinkStart = 0;
    bool _isFocused = false;
};
