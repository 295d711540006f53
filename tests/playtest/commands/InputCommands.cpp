// Commands for what a player does to the window.

#include <random>

#include "engine/canvas/PointerHandlers.h"
#include "engine/platform/Clock.h"
#include "engine/platform/InputEvent.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "tests/playtest/Command.h"
#include "tests/playtest/Target.h"

namespace {

using enum InputEvent::Type;

const Command TAP("tap",
                  [](Playtest& game, const Arguments& arguments) { game.Tap(Target::PointOf(arguments.Word(0))); });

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
    Platform::Get().GetClock().Advance(TimeSpan::FromSeconds(arguments.Integer(0)));
    game.GetEngine().Queue({.type = Foreground});
    game.Send({.type = FocusGained});
});

// Random taps and drags. It has a generator of its own, so that it does not disturb the game's.
class Monkey {
public:
    explicit Monkey(uint64_t seed) : _random(seed) {}

    void Act(Playtest& game) {
        const int kind = Below(10);
        if (kind < 4) {
            game.Tap(SomeButton());
        } else if (kind < 8) {
            game.Tap(SomePoint());
        } else {
            const Vec2 from = SomePoint();
            game.Drag(from, SomePoint(), Below(4) == 0 ? 0.8f : 0);
        }
        game.Step(Below(8) == 0 ? Below(60) : Below(6));
    }

private:
    int Below(size_t limit) { return static_cast<int>(_random() % limit); }

    // Mostly in the lower half, where the board is.
    Vec2 SomePoint() { return Screen::Size() * Vec2{Below(1000) / 1000.f, Below(Below(3) == 0 ? 1000 : 600) / 1000.f}; }

    Vec2 SomeButton() {
        std::vector<Component*> buttons = World::FindAll<Component>();
        std::erase_if(buttons, [](Component* component) { return !dynamic_cast<IPressHandler*>(component); });
        for (int tries = 0; tries < 8 && !buttons.empty(); ++tries) {
            const Node& node = *buttons[Below(buttons.size())]->GetNode();
            if (Target::IsReachable(node)) return Target::CenterOf(node);
        }
        return SomePoint();
    }

    std::mt19937_64 _random;
};

const Command MONKEY("monkey", [](Playtest& game, const Arguments& arguments) {
    static Monkey monkey(*Platform::Get().GetOptions().seed);
    for (int steps = arguments.Integer(0); steps > 0; --steps) monkey.Act(game);
});

}  // namespace
