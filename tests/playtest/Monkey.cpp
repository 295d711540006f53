/*
 * Plays at random for a number of steps and checks the game after each one. Act draws an action
 * from weighted chances, then CheckGoods and CheckProgress look at the player's goods and at the
 * open screens. CheckProgress carries its counts from step to step, to notice a popup that stays
 * or a set of screens that no longer changes. The choices made here come from _random, so an added
 * or removed draw changes the rest of a run with the same seed.
 */
#include "tests/playtest/Monkey.h"

#include "app/ManagerRoot.h"
#include "data/tables/TextRecords.h"
#include "engine/canvas/PointerHandlers.h"
#include "engine/platform/InputEvent.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "game/stage/GameScene.h"
#include "game/stage/tutorial/TutorialManager.h"
#include "tests/playtest/StagePlayer.h"
#include "tests/playtest/Target.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPopup.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"

namespace {

// Far beyond what chance needs to find the one button that leads on.
constexpr int STEPS_TO_CHANGE_SCREEN = 500;
constexpr int STEPS_TO_CLOSE_POPUP = 3000;

constexpr Vec2 WINDOW_SIZES[] = {{750, 1334}, {375, 667}, {1080, 2340}, {1536, 2048}, {1920, 1080}, {400, 1200}};
constexpr int SECONDS_AWAY[] = {5, 400, 3600, 5 * 3600, 86400, 3 * 86400, 20 * 86400};
constexpr const char* TEXTS[] = {"Mochi", "delete", "{0} %s", "<color=#f00>", "떡볶이", " "};
// "fail" stands here twice to be drawn twice as often as each of the others.
constexpr const char* FAULTS[] = {"fail", "fail", "cancel", "hang", "4"};
constexpr const char* OPERATIONS[] = {"signin.google", "signin.apple",  "auth.signin",    "auth.delete", "store.get",
                                      "store.set",     "store.delete",  "ads.load",       "ads.show",    "analytics",
                                      "attribution",   "review.launch", "review.request", "reachability"};

// These come and go over any screen, also over one that is stuck.
bool IsPassing(const std::string& screen) {
    // If these counted, their coming and going would alter the set of open screens and start
    // _stepsWithoutChange over.
    return screen == "UI_Common_ToastMessage" || screen == "UI_Popup_Common_GameOut";
}

}  // namespace

void Monkey::Play(int steps) {
    _game.Await([] { return ManagerRoot::IsLoaded; }, "the game to start", 60);
    for (int step = 1; step <= steps; ++step) {
        try {
            Act();
            CheckGoods();
            CheckProgress();
        } catch (const PlaytestFailure& failure) {
            // The step number goes in front, so that a run with the same seed can be followed up
            // to the failure.
            throw PlaytestFailure(fmt::format("step {}: {}", step, failure.what()));
        }
    }
    MendServices();
    fmt::print("monkey: {} steps on {} screens\n", steps, _screensSeen.size());
}

void Monkey::Act() {
    // Out of 100: 45 taps on a button, 27 taps anywhere, 14 drags, 5 sensible moves, 8
    // disturbances, and 1 disturbance during a press. The limits below are running totals, so a
    // changed share moves all the limits after it.
    const int kind = Below(100);
    if (kind < 45) {
        _game.Tap(SomeButton());
    } else if (kind < 72) {
        _game.Tap(SomePoint());
    } else if (kind < 86) {
        const Vec2 from = SomePoint();
        _game.Drag(from, SomePoint(), Below(4) == 0 ? 0.8f : 0);
    } else if (kind < 91) {
        PlaySensibly();
    } else if (kind < 99) {
        Disturb();
    } else {
        // The same with a finger down.
        _game.Press(Below(2) == 0 ? SomeButton() : SomePoint());
        _game.MoveTo(SomePoint(), 0.05f);
        Disturb();
        _game.Release();
    }
    // One time in eight the pause is up to 59 frames, otherwise up to 5. A pause of 0 frames still
    // reports an error that the game has logged.
    _game.Step(Below(8) == 0 ? Below(60) : Below(6));
}

void Monkey::Disturb() {
    // Out of 20: 8 Escape keys, 3 wheel turns, 3 texts, 2 resizes, 1 absence and 2 upset services.
    // The last one mends the services if at least four are upset, and upsets another if not.
    const int kind = Below(20);
    if (kind < 8) {
        _game.Run("key Escape");
    } else if (kind < 11) {
        // Send takes positions in the window, while SomePoint gives screen points.
        const Vec2 position = Screen::ToWindow().Point(SomePoint());
        _game.Send({.type = InputEvent::Type::Wheel, .position = position, .wheel = {0, Below(21) - 10.f}});
    } else if (kind < 14) {
        _game.Send({.type = InputEvent::Type::Text, .text = OneOf(TEXTS)});
    } else if (kind < 16) {
        _game.Send({.type = InputEvent::Type::Resize, .size = OneOf(WINDOW_SIZES)});
    } else if (kind < 17) {
        _game.Run(fmt::format("away {}", OneOf(SECONDS_AWAY)));
    } else if (kind < 19 || _upsetOperations.size() < 4) {
        UpsetAService();
    } else {
        MendServices();
    }
}

// Chance alone would hardly ever make a lesson's drag or win a stage, and so never see what comes after.
void Monkey::PlaySensibly() {
    if (const std::vector<Node*> holes = Target::FindAll("UI_Common_Tutorial/Hole"); !holes.empty()) {
        const Rect hole = holes.front()->WorldRect();
        // The drag runs from a quarter of the width left of the centre to a quarter right of it. A
        // hole 200 wide with its centre at 500 is dragged from 450 to 550.
        const Vec2 reach{hole.Width() / 4, 0};
        _game.Drag(Camera::WorldToScreenPoint(hole.Center() - reach),
                   Camera::WorldToScreenPoint(hole.Center() + reach));
    } else if (GameScene::Inst && GameScene::Inst->GameState() == E_GameState::RUN &&
               !TutorialManager::Inst->IsProgressTutorial() && !UIManager::Inst->IsPopupRunning()) {
        // Mostly two seconds of play, but one time in eight 40, which gives a stage the time to
        // get somewhere.
        StagePlayer(_game).Play(0.1f, Below(8) == 0 ? 40 : 2);
    }
}

void Monkey::UpsetAService() {
    const std::string operation = OneOf(OPERATIONS);
    _game.Run(fmt::format("fault {} {}", operation, operation == "reachability" ? "None" : OneOf(FAULTS)));
    // A set, so an operation that is upset twice counts once towards the four that Disturb waits
    // for.
    _upsetOperations.insert(operation);
}

void Monkey::MendServices() {
    // The set is emptied as the loop takes it over, so the next disturbances count from zero
    // again.
    for (const std::string& operation : std::exchange(_upsetOperations, {})) {
        _game.Run(fmt::format("fault {} clear", operation));
    }
}

void Monkey::CheckGoods() const {
    for (const auto& [item, amount] : UserDataManager::Inst->Goods->GetData().Goods) {
        if (amount < 0) throw PlaytestFailure(fmt::format("the player holds {} of item {}", amount, item));
    }
}

void Monkey::CheckProgress() {
    // Built afresh each step, while _stepsOpen still holds the step before. A screen that has
    // closed drops out, and starts from 0 if it opens again.
    std::map<std::string, int> open;
    for (const UIBase* screen : World::FindAll<UIBase>()) {
        const std::string& name = screen->GetNode()->Name();
        if (!screen->IsOpened() || IsPassing(name)) continue;
        _screensSeen.insert(name);
        open[name] = _stepsOpen.contains(name) ? _stepsOpen[name] + 1 : 0;
        if (dynamic_cast<const UIPopup*>(screen) && open[name] > STEPS_TO_CLOSE_POPUP)
            throw PlaytestFailure(name + " never closes");
    }
    // A lesson's step counts as a screen of its own, so going from one step to the next is a
    // change even if the same screens stay open. Its count stays 0, as only popups have a limit.
    if (const Table_Tutorial_Data* lesson = TutorialManager::Inst->TutorialData())
        open[fmt::format("lesson step {}", lesson->Index)] = 0;

    // Only the names are compared. The counts of open screens grow with each step, so comparing
    // them too would make every step look like a change.
    const auto isSameScreen = [](const auto& a, const auto& b) { return a.first == b.first; };
    _stepsWithoutChange = std::ranges::equal(open, _stepsOpen, isSameScreen) ? _stepsWithoutChange + 1 : 0;
    _stepsOpen = std::move(open);
    if (_stepsWithoutChange < STEPS_TO_CHANGE_SCREEN) return;

    std::string names;
    for (const auto& [name, steps] : _stepsOpen) names += " " + name;
    throw PlaytestFailure("there is no way on from" + names);
}

// Mostly in the lower half, where the board is.
Vec2 Monkey::SomePoint() {
    // Screen points have y growing upwards. Two draws in three fall in the lowest 60 percent of
    // the height, the third anywhere.
    return Screen::Size() * Vec2{Below(1000) / 1000.f, Below(Below(3) == 0 ? 1000 : 600) / 1000.f};
}

Vec2 Monkey::SomeButton() {
    std::vector<Component*> buttons = World::FindAll<Component>();
    std::erase_if(buttons, [](Component* component) { return !dynamic_cast<IPressHandler*>(component); });
    // Many buttons may be covered or out of sight, so after twelve picks, which can repeat, any
    // point will do.
    for (int tries = 0; tries < 12 && !buttons.empty(); ++tries) {
        const Node& node = *OneOf(buttons)->GetNode();
        if (Target::IsReachable(node)) return Target::CenterOf(node);
    }
    return SomePoint();
}
