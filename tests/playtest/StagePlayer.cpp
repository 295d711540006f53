/*
 * Plays a stage by asking SimulatorLogic for a move and carrying it out as a tap or a drag. Enter
 * loads a stage. Play first has Begin get it past its opening, then alternates moves with frames,
 * and turns to FollowTutorial whenever the overlay offers something. Time limits are in the game's
 * time, so they do not depend on how fast the machine runs.
 */
#include "tests/playtest/StagePlayer.h"

#include "app/ManagerRoot.h"
#include "data/TableManager.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "game/board/GameField.h"
#include "game/board/MergableCombi.h"
#include "game/board/MergeUnit.h"
#include "game/kitchen/CookAreaMachine.h"
#include "game/stage/GameScene.h"
#include "game/stage/tutorial/TutorialManager.h"
#include "tests/playtest/Target.h"
#include "tools/simulator/SimulatorLogic.h"
#include "ui/framework/UIManager.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Stage.h"

namespace {

Vec2 OnScreen(Vec2 world) {
    return Camera::WorldToScreenPoint(world);
}

Node* Offered(std::string_view control) {
    const std::vector<Node*> nodes = Target::FindAll(fmt::format("UI_Common_Tutorial/{}", control));
    return nodes.empty() ? nullptr : nodes.front();
}

bool IsLessonWaiting() {
    return Offered("Finger") || Offered("HoleButton") || Offered("Skip");
}

// A season stage has no end, but it does stop at a popup: the energy has run out, or the last recipe is cooked.
bool HasOutcome() {
    using enum E_GameState;
    // Needs a scene, so callers test GameScene::Inst first.
    const E_GameState state = GameScene::Inst->GameState();
    if (GameScene::Inst->GetCurrentGameType() == E_GameType::Season)
        return state != START && !TutorialManager::Inst->IsProgressTutorial() && UIManager::Inst->IsPopupRunning();
    return state == END || state == CONTINUE_END || state == CONTINUE_FAIL;
}

}  // namespace

void StagePlayer::Enter(int stageIndex) {
    _game.Await([] { return ManagerRoot::IsLoaded; }, "start-up");
    const Table_Stage_Data* stage = TableManager::Stage->Find(stageIndex);
    if (!stage) throw PlaytestFailure("there is no such stage");
    // Only a main stage is saved as the player's current one; stages of other types leave that
    // progress alone.
    if (TableManager::Theme->Find(stage->Theme)->Type == E_GameType::Main)
        UserDataManager::Inst->Stage->SaveStageByIndex(stageIndex);

    // Kept to tell the old scene from the new one. Without the wait for it to go, an old stage
    // that is still open would pass for the one just asked for.
    const Handle<GameScene> previous = GameScene::Inst;
    SceneMoveManager::Inst->MoveScene(SceneMoveManager::E_SceneType::Game, {{"StageIndex", stageIndex}});
    _game.Await([&] { return !previous && GameScene::Inst && GameScene::Inst->IsOpen(); }, "the stage to load");
}

void StagePlayer::Begin() {
    constexpr float MOST_SECONDS = 30;
    if (!GameScene::Inst) throw PlaytestFailure("no stage is being played");
    if (GameScene::Inst->GetCurrentGameType() == E_GameType::Season) return;  // A season goes on where it was left.

    // The frame is stepped in the loop's last clause, so the state is read anew after each one,
    // and the scene may go away in between.
    for (const double end = Time::UnscaledElapsed() + MOST_SECONDS;
         GameScene::Inst && GameScene::Inst->GameState() == E_GameState::START; _game.Step()) {
        if (Time::UnscaledElapsed() > end) throw PlaytestFailure("timed out waiting for the stage to begin");
        if (IsLessonWaiting()) FollowTutorial();
        if (const Node* close = Target::FindTouchable("UI_Popup_MenuInfo/Close")) _game.Tap(Target::CenterOf(*close));
    }
}

int StagePlayer::Play(float secondsPerMove, float seconds) {
    const auto isOver = [] { return !GameScene::Inst || HasOutcome(); };
    Begin();

    int moves = 0;
    // The time starts after Begin, so a long opening does not shorten the play.
    for (const double end = Time::UnscaledElapsed() + seconds; Time::UnscaledElapsed() < end && !isOver();) {
        if (IsLessonWaiting()) FollowTutorial();
        // Set before the move, so the frames that a tap or a drag takes count towards the pace. If
        // a move is to take 0.5 seconds and the drag uses 0.3, 0.2 are left to wait.
        const double nextMove = Time::UnscaledElapsed() + secondsPerMove;
        // Tested again because the lesson above may have taken the stage to its end. MakeMove
        // returns a bool, which adds 1 only if something was touched.
        if (!isOver() && GameScene::Inst->GameState() == E_GameState::RUN) moves += MakeMove();
        // At least one frame passes even with a pace of 0 or with no move to make, or the time
        // would never run out.
        do _game.Step();
        while (Time::UnscaledElapsed() < nextMove && !isOver());
    }
    return moves;
}

bool StagePlayer::MakeMove() {
    const auto tap = [this](Vec2 position) {
        _game.Tap(OnScreen(position));
        return true;
    };
    const auto drag = [this](const MergeUnit* from, const MergeUnit* to) {
        _game.Drag(OnScreen(from->GetRootPos()), OnScreen(to->GetRootPos()));
        return true;
    };

    // Built anew for each move, so that the decision rests on the board as it is now.
    const SimulatorLogic logic(*GameScene::Inst->Field);
    const SimulatorLogic::Move move = logic.Decide();
    // Merges in a season leave coins on the board. A player takes them when there is nothing better to do, or to make
    // room, and a board full of them would stop play for good.
    if (std::holds_alternative<SimulatorLogic::NoMove>(move) ||
        std::holds_alternative<SimulatorLogic::JustMerge>(move)) {
        if (const MergeUnit* coin = logic.FindCoin()) return tap(coin->GetRootPos());
    }
    if (const auto* serve = std::get_if<SimulatorLogic::TapMachine>(&move)) return tap(serve->machine->GetPos());
    if (const auto* cook = std::get_if<SimulatorLogic::Cook>(&move)) return tap(cook->position);
    if (const auto* merge = std::get_if<SimulatorLogic::Merge>(&move)) return drag(merge->dragged, merge->target);
    if (const auto* add = std::get_if<SimulatorLogic::AddUnit>(&move)) {
        // Without a spawner for this type nothing is touched, and the move does not count.
        const MergeUnit* spawner = logic.FindSpawner(add->type);
        return spawner && tap(spawner->GetRootPos());
    }
    // JustMerge does not say which units to merge, so the pair comes from the hint. With NoMove
    // there is no pair, and the result is false.
    const MergableCombi* pair = std::holds_alternative<SimulatorLogic::JustMerge>(move) ? logic.HintedPair() : nullptr;
    return pair && drag(pair->UnitA, pair->UnitB);
}

void StagePlayer::FollowTutorial(int maxTouches) {
    // Play and Begin call this with an offer already showing, so for them it returns at once.
    // Other callers may come before the lesson has started.
    _game.Await(IsLessonWaiting, "a lesson to begin", 20);

    for (int touches = 0; touches < maxTouches && TutorialManager::Inst->IsProgressTutorial(); ++touches) {
        // Kept to see below that the lesson has moved on to another row.
        const Table_Tutorial_Data* step = TutorialManager::Inst->TutorialData();
        if (step->IsArrow > 0 && !Offered("Hole"))
            throw PlaytestFailure(fmt::format("step {} points at nothing", step->Index));

        // Skip goes first when both are there. With neither, the hole asks for a drag between two
        // places inside it.
        if (Node* button = Offered("Skip") ? Offered("Skip") : Offered("HoleButton")) {
            _game.Tap(Target::CenterOf(*button));
        } else {
            const Rect hole = Offered("Hole")->WorldRect();
            // A quarter of the width to each side keeps both ends inside the hole: one 240 wide is
            // dragged from 60 left of its centre to 60 right.
            const Vec2 reach{hole.Width() / 4, 0};
            _game.Drag(OnScreen(hole.Center() - reach), OnScreen(hole.Center() + reach));
        }
        _game.Await(
            [&] {
                // A new row alone is not enough, as its offer may not be up yet, and the next
                // round would then find nothing to touch.
                return !TutorialManager::Inst->IsProgressTutorial() ||
                       (TutorialManager::Inst->TutorialData() != step && IsLessonWaiting());
            },
            fmt::format("what follows step {}", step->Index), 20);
    }
}
