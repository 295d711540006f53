// Commands for what a player does to the window.

#include "engine/platform/Clock.h"
#include "engine/platform/InputEvent.h"
#include "engine/scene/Screen.h"
#include "tests/playtest/Command.h"
#include "tests/playtest/Monkey.h"
#include "tests/playtest/Target.h"

namespace {

using enum InputEvent::Type;

const Command TAP("tap",
                  [](Playtest& game, const Arguments& arguments) { game.Tap(Target::PointOf(arguments.Word(0))); });

// The drag has to start where a touch gets through, while its end may be covered, as when
// something is dropped under another node. Without a third word the last number is 0.
const Command DRAG("drag", [](Playtest& game, const Arguments& arguments) {
    game.Drag(Target::PointOf(arguments.Word(0)), Target::PointOf(arguments.Word(1), false), arguments.Number(2, 0));
});

const Command PRESS("press",
                    [](Playtest& game, const Arguments& arguments) { game.Press(Target::PointOf(arguments.Word(0))); });

const Command MOVE("move", [](Playtest& game, const Arguments& arguments) {
    game.MoveTo(Target::PointOf(arguments.Word(0), false), arguments.Number(1, 0.2f));
});

const Command RELEASE("release", [](Playtest& game, const Arguments&) { game.Release(); });

const Command WHEEL("wheel", [](Playtest& game, const Arguments& arguments) {
    // PointOf answers in screen coordinates, but an input event carries window coordinates, so the
    // point is converted first. The target may be covered.
    const Vec2 position = Screen::ToWindow().Point(Target::PointOf(arguments.Word(0), false));
    game.Send({.type = Wheel, .position = position, .wheel = {0, arguments.Number(1)}});
});

const Command TYPE("type", [](Playtest& game, const Arguments& arguments) {
    game.Send({.type = Text, .text = arguments.Rest(0)});
});

const Command KEY("key", [](Playtest& game, const Arguments& arguments) {
    game.Send({.type = KeyDown, .key = arguments.Word(0)});
});

const Command RESIZE("resize", [](Playtest& game, const Arguments& arguments) {
    game.Send({.type = Resize, .size = {arguments.Number(0), arguments.Number(1)}});
});

const Command AWAY("away", [](Playtest& game, const Arguments& arguments) {
    game.GetEngine().Queue({.type = FocusLost});
    game.Send({.type = Background});
    // The clock moves between Background and Foreground, so the game finds the whole absence on
    // its return: "away 3600" brings it back an hour later.
    Platform::Get().GetClock().Advance(TimeSpan::FromSeconds(arguments.Integer(0)));
    game.GetEngine().Queue({.type = Foreground});
    game.Send({.type = FocusGained});
});

const Command MONKEY("monkey", [](Playtest& game, const Arguments& arguments) {
    static uint64_t runs = 0;
    // The count of earlier runs goes into the upper 32 bits, so that each monkey in a process
    // plays differently yet repeatably. With seed 7 the first gets 7 and the second 7 + 2^32.
    Monkey(game, *Platform::Get().GetOptions().seed + (runs++ << 32)).Play(arguments.Integer(0));
});

}  // namespace
