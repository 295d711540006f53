/*
 * Types into a focused field through queued events and compares the text it holds with the text
 * its label shows. The two differ while an input method is composing, since the unfinished
 * character is only displayed.
 */
#include "engine/canvas/TextField.h"

#include "engine/canvas/Input.h"
#include "engine/canvas/Text.h"
#include "engine/platform/Desktop.h"
#include "tests/engine/support/EngineTest.h"

namespace {

using Type = InputEvent::Type;

struct TextFieldTest : EngineTest {
    // The members below are initialised before this body runs, so the tap finds the field and
    // gives it the focus.
    TextFieldTest() { Tap({375, 667}); }

    void Send(const InputEvent& event) {
        engine->Queue(event);
        Step();
    }

    void Write(std::string text, Type type = Type::Text) { Send({.type = type, .text = text}); }
    void Key(std::string key, bool control = false) { Send({.type = Type::KeyDown, .key = key, .control = control}); }

    Node* root = Make(R"(<Canvas><TextField size="400 60"><Text field="label" fill="8" align="Left"/>
        <Node name="Hint" field="placeholder"/></TextField></Canvas>)");
    TextField* field = root->GetComponentInChildren<TextField>();
    Text* label = root->GetComponentInChildren<Text>();
};

TEST_F(TextFieldTest, EditsByCharacterAndComposesAtTheCaret) {
    EXPECT_EQ(Input::TextTarget(), field->GetNode());
    Write("aé😀z");
    EXPECT_FALSE(root->Find("Hint")->IsActiveSelf());
    Key("Left");
    // Removes the whole emoji before the caret, though it takes four bytes.
    Key("Backspace");
    Write("하", Type::Composition);
    // While a character is being composed, this key must leave the held text alone.
    Key("Backspace");
    EXPECT_EQ(label->GetText(), "aé하z");
    EXPECT_EQ(field->GetText(), "aéz");
    Write("한");
    Key("Home");
    Key("Backspace");
    Key("Delete");
    EXPECT_EQ(label->GetText(), "é한z");

    // Taps right of the text to put the caret at its end. The tap outside then keeps the composed
    // character and gives up the focus.
    Tap({560, 667});
    Write("글", Type::Composition);
    Tap({10, 10});
    EXPECT_EQ(field->GetText(), "é한z글");
    EXPECT_EQ(Input::TextTarget(), nullptr);
}

TEST_F(TextFieldTest, TakesOneLimitedLineAndNeverMarkup) {
    std::vector<std::string> changes;
    field->Changed.Subscribe(root, [&](const std::string& text) { changes.push_back(text); });
    field->SetText("<color=red>x</color>");
    EXPECT_EQ(label->Block().PlainText(), "<color=red>x</color>");
    field->SetCharacterLimit(3);
    field->SetText("");
    Platform::Get().GetDesktop().SetClipboard("가\n나다라");
    Key("V", true);
    Write("x");
    // The limit cuts the old text to `<co`. The paste loses its line break and fourth character,
    // and `x` finds the field full, so it raises no change.
    EXPECT_EQ(changes, (std::vector<std::string>{"<color=red>x</color>", "<co", "", "가나다"}));
}

TEST_F(TextFieldTest, HidingGivesUpTheKeyboard) {
    root->SetActive(false);
    root->SetActive(true);
    // Showing the field again does not bring back the focus, so this letter is lost.
    Write("a");
    EXPECT_EQ(Input::TextTarget(), nullptr);
    Tap({375, 667});
    Write("b");
    EXPECT_EQ(field->GetText(), "b");
}

}  // namespace
