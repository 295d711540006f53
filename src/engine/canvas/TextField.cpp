/*
 * Edits one line of UTF-8 text and draws the caret over the label that shows it. Edits go through
 * Replace, which filters and limits the input, moves the caret, refreshes the label and then
 * raises Changed. What an input method is still composing stays in _composition and is only shown,
 * inserted at the caret, until a Text event or OnDeselect settles it. _caret must sit on the start
 * of a character or at the end.
 */
#include "engine/canvas/TextField.h"

#include "engine/canvas/Input.h"
#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "engine/core/Utf.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/InputEvent.h"
#include "engine/platform/Platform.h"
#include "engine/render/DrawList.h"

namespace {

constexpr double BLINK_SECONDS = 1;
constexpr float CARET_WIDTH = 3;

// Keeps a stray paste into a field without a limit from stalling the text shaper.
constexpr size_t MOST_CHARACTERS = 4096;

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

bool IsControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0) || character == 0x2028 || character == 0x2029;
}

}  // namespace

REGISTER_COMPONENT(TextField, Image, _label, Optional(_placeholder), _text, _characterLimit)

void TextField::SetText(std::string_view text) {
    _composition.clear();
    Replace(0, _text.size(), text);
}

void TextField::SetCharacterLimit(int limit) {
    _characterLimit = limit;
    // Setting the same text again cuts it to the new limit.
    SetText(_text);
}

void TextField::OnPointerDown(const PointerEvent& event) {
    // The label's text now includes the composition, so its caret positions would not match
    // indices into _text.
    if (!_composition.empty()) return;
    const Node* label = _label->GetNode();
    const Vec2 point = label->WorldTransform().Inverse().Point(event.worldPosition);
    const auto distanceTo = [&](size_t index) {
        return Distance(point, _label->Block().Caret(label->LocalRect(), index).Center());
    };
    size_t nearest = 0;
    for (size_t index = 0; index < _text.size();) {
        index = Next(index);
        if (distanceTo(index) < distanceTo(nearest)) nearest = index;
    }
    MoveCaret(nearest);
}

void TextField::OnSelect() {
    _isFocused = true;
    Input::SetTextTarget(GetNode());
    MoveCaret(_text.size());
}

void TextField::OnDeselect() {
    // OnDisable clears the flag first, so a deselect after it commits nothing and raises no
    // EditEnded.
    if (!std::exchange(_isFocused, false)) return;
    if (Input::TextTarget() == GetNode()) Input::SetTextTarget(nullptr);

    // What the player sees in the field is what they mean, also when the input method had not settled on it.
    Replace(_caret, _caret, std::exchange(_composition, {}));
    EditEnded.Raise(std::string(_text));
}

bool TextField::OnKeyboard(const InputEvent& event) {
    if (event.type == InputEvent::Type::Composition) {
        _composition = Utf32ToUtf8(Utf8ToUtf32(event.text));
        Show();
    } else if (event.type == InputEvent::Type::Text) {
        _composition.clear();
        Replace(_caret, _caret, event.text);
    } else if (_composition.empty()) {
        // Keys are left to the input method while it composes, yet still count as used.
        OnKey(event);
    }
    return true;
}

void TextField::OnKey(const InputEvent& event) {
    const std::string& key = event.key;
    if (key == "Backspace") return Replace(Previous(_caret), _caret, {});
    if (key == "Delete") return Replace(_caret, Next(_caret), {});
    if (key == "Left") return MoveCaret(Previous(_caret));
    if (key == "Right") return MoveCaret(Next(_caret));
    if (key == "Home") return MoveCaret(0);
    if (key == "End") return MoveCaret(_text.size());
    if (key == "Return" || key == "Escape") return Input::Select(nullptr);
    if (key == "V" && event.control) Replace(_caret, _caret, Platform::Get().GetDesktop().GetClipboard());
}

void TextField::Draw(const DrawContext& context) {
    Image::Draw(context);
    if (!_isFocused || !_label) return;
    const Node* label = _label->GetNode();
    const Affine toScreen = context.toScreen * GetNode()->WorldTransform().Inverse() * label->WorldTransform();
    const Color color = context.Faded(_label->GetColor());
    // The label holds the composition at _caret, so with _caret at 3 and a composition of 2 bytes
    // the visible caret is at 5.
    const Rect caret = _label->Block().Caret(label->LocalRect(), _caret + _composition.size());

    if (!_composition.empty()) {
        const float left = _label->Block().Caret(label->LocalRect(), _caret).min.x;
        context.list.AddRect(toScreen, {{left, caret.min.y}, {caret.min.x, caret.min.y + CARET_WIDTH}}, color);
    }
    // Visible for the first half of each second; MoveCaret restarts the count, so the caret shows
    // right after an edit.
    if (std::fmod(Time::UnscaledElapsed() - _blinkStart, BLINK_SECONDS) < BLINK_SECONDS / 2) {
        context.list.AddRect(toScreen, Rect::Around(caret.Center(), {CARET_WIDTH, caret.Height()}), color);
    }
}

void TextField::OnFieldsSet() {
    Image::OnFieldsSet();
    if (_label) _label->SetMarkup(false);
    SetText(_text);
}

void TextField::OnDisable() {
    _isFocused = false;
    _composition.clear();
    Show();
    if (Input::Selected() != GetNode()) return;
    Input::SetTextTarget(nullptr);
    Input::Select(nullptr);
}

void TextField::Replace(size_t first, size_t last, std::string_view text) {
    const std::string head = _text.substr(0, first);
    const std::string tail = _text.substr(last);
    const size_t limit = _characterLimit > 0 ? _characterLimit : MOST_CHARACTERS;
    // With a limit of 10 and 8 characters kept, 2 more fit. The min stops the unsigned difference
    // from wrapping when the kept text is already over the limit.
    const size_t room = limit - std::min(limit, Utf8ToUtf32(head + tail).size());

    // `text` may be a view of _text, as in SetCharacterLimit, so it has to be decoded before _text
    // is replaced.
    std::u32string characters = Utf8ToUtf32(text);
    std::erase_if(characters, IsControl);
    const std::string upToCaret = head + Utf32ToUtf8(characters.substr(0, room));
    const std::string before = std::exchange(_text, upToCaret + tail);
    // Show inserts at _caret, which must first fit the new text, or a stale index past its end
    // would throw.
    MoveCaret(upToCaret.size());
    Show();
    if (_text != before) Changed.Raise(std::string(_text));
}

void TextField::MoveCaret(size_t caret) {
    _caret = caret;
    _blinkStart = Time::UnscaledElapsed();
}

size_t TextField::Previous(size_t index) const {
    // From the end of a two-byte character at 2, byte 1 is a continuation, so the loop goes on to
    // 0.
    while (index > 0 && IsContinuation(_text[--index])) {
    }
    return index;
}

size_t TextField::Next(size_t index) const {
    // At the end the string's terminating null is read, which is no continuation and stops the
    // loop.
    while (index < _text.size() && IsContinuation(_text[++index])) {
    }
    return index;
}

void TextField::Show() {
    if (_label) _label->SetText(std::string(_text).insert(_caret, _composition));
    if (_placeholder) _placeholder->SetActive(_text.empty() && _composition.empty());
}
