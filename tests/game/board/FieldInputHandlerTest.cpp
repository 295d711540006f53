/*
 * Feeds pointer events to the field's input handler and compares the gestures it reports. Each
 * callback adds a word to one log, so a single string shows which events came and in what order.
 * Reading the log empties it, so each check covers only what happened since the last one.
 */
#include "game/board/FieldInputHandler.h"

#include "engine/canvas/Input.h"
#include "tests/engine/support/EngineTest.h"

namespace {

using enum InputEvent::Type;

class FieldInputHandlerTest : public EngineTest {
protected:
    FieldInputHandlerTest() {
        handler = Make(R"(<FieldInputHandler with="HitArea" inputArea="."/>)")->GetComponent<FieldInputHandler>();
        handler->PointerDownEvent = [this](Vec2, bool isRepeat) { _heard += isRepeat ? "again " : "down "; };
        handler->PointerUpEvent = [this](Vec2) { _heard += "tap "; };
        handler->BeginDragEvent = [this](Vec2) { _heard += "begin "; };
        handler->DragEvent = [this](Vec2) { _heard += "drag "; };
        handler->EndDragEvent = [this](Vec2) { _heard += "drop "; };
        handler->DragCancelEvent = [this] { _heard += "cancel "; };
        handler->RepeatClickTimeOutEvent = [this] { _heard += "timeout "; };
    }

    void Finger(int finger, InputEvent::Type type, float x = 100) {
        engine->Queue({.type = type, .pointer = finger, .position = {x, 600}});
        // One step for each event, so that the handler meets them one after another.
        Step();
    }

    std::string Heard() { return std::exchange(_heard, {}); }

    FieldInputHandler* handler;

private:
    std::string _heard;
};

TEST_F(FieldInputHandlerTest, QuickTapsRepeatAndALongPressIsStillATap) {
    int longTouches = 0;
    // Counted apart from the log, because a long press reports it again and again.
    handler->LongTouchEvent = [&](Vec2) { ++longTouches; };
    Tap({100, 600});
    Finger(0, PointerDown);
    Pass(0.4f);
    EXPECT_EQ(longTouches, 0);
    Pass(0.2f);
    EXPECT_GT(longTouches, 1);
    Finger(0, PointerUp);
    Pass(2);
    // The second press comes soon enough to be "again", and the timeout follows only once no
    // further tap has come.
    EXPECT_EQ(Heard(), "down tap again tap timeout ");
}

TEST_F(FieldInputHandlerTest, ASecondFingerDoesNothing) {
    Finger(0, PointerDown);
    Finger(1, PointerDown);
    Finger(1, PointerMove, 300);
    Finger(1, PointerUp, 300);
    EXPECT_EQ(Heard(), "down ");
    Finger(0, PointerMove, 300);
    Finger(0, PointerUp, 300);
    EXPECT_EQ(Heard(), "begin drag drop ");
}

TEST_F(FieldInputHandlerTest, AnInterruptedGestureNeitherTapsNorDrops) {
    const Action interruptions[] = {
        [this] { handler->SetEnable(false), handler->SetEnable(true); },
        [this] { handler->SetBlocked(true), handler->SetBlocked(false); },
        Input::CancelPresses,
    };
    for (const Action& interrupt : interruptions) {
        for (const bool isDragging : {false, true}) {
            Finger(0, PointerDown);
            if (isDragging) Finger(0, PointerMove, 200);
            interrupt();
            // The finger is still down after the interruption, but the rest of its gesture must
            // stay unheard.
            Finger(0, PointerMove, 300);
            Finger(0, PointerUp, 300);
            // The next round starts with "down" and not "again", so a broken press does not count
            // as a tap.
            EXPECT_EQ(Heard(), isDragging ? "down begin drag cancel " : "down ");
        }
    }

    handler->SetBlocked(true);
    // Enabling does not lift a block; the two are kept apart.
    handler->SetEnable(true);
    Tap({100, 600});
    EXPECT_EQ(Heard(), "");
}

}  // namespace
