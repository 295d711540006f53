/*
 * Checks the routines that run a step function frame by frame on stage time. A step gets the
 * elapsed time by reference and returns true when it is finished; the returned handle can pause,
 * resume or kill the routine. The tests cover what holds the time, what a step may do to its own
 * routine, and how routines end from outside.
 */
#include "game/stage/GameRoutineHandler.h"

#include "engine/scene/Component.h"
#include "tests/engine/support/EngineTest.h"

namespace {

class GameRoutineHandlerTest : public EngineTest {
protected:
    GameCoroutinePtr StartCounting() {
        // The comma expression counts the step and returns false, so this routine does not finish
        // by itself.
        return clock->StartGameRoutine(host, [this](float&) { return ++steps, false; });
    }

    bool isStageRunning = true;
    int steps = 0;
    // Declared after the flag its callback reads. The optional lets a test destroy the clock while
    // a handle to a routine is still around.
    std::optional<GameRoutineHandler> clock{std::in_place, [this] { return isStageRunning; }};
    Component* host = Node::Create("Host")->AddComponent<Component>();
};

TEST_F(GameRoutineHandlerTest, TheFirstStepRunsAtOnceAndHeldFramesCountNothing) {
    Step();
    isStageRunning = false;
    const GameCoroutinePtr timer = StartCounting();
    // The first step runs inside the start call, even though the stage is not running.
    EXPECT_EQ(steps, 1);

    const std::function<void(bool)> holds[] = {
        [&](bool isHeld) { isStageRunning = !isHeld; },
        [&](bool isHeld) { clock->IsStopByUI = isHeld; },
        [&](bool isHeld) { isHeld ? timer->Pause() : timer->Play(); },
    };
    for (const auto& hold : holds) {
        const int before = steps;
        hold(true);
        Step(10);
        hold(false);
        Step(2);
        EXPECT_EQ(steps, before + 2);
        EXPECT_FLOAT_EQ(timer->ElapsedTime, steps * FRAME);
    }
}

TEST_F(GameRoutineHandlerTest, AStepSeesTheTimeOfEarlierFramesAndMayRewriteIt) {
    Step();
    std::vector<float> seen;
    const GameCoroutinePtr timer = clock->StartGameRoutine(host, [&](float& elapsed) {
        seen.push_back(elapsed);
        // The frame time is added after the step, so the written 5 arrives at the next step as 5
        // plus one frame. That step returns true, and the remaining frames add no entries.
        if (seen.size() == 2) elapsed = 5;
        return elapsed > 5;
    });
    Step(5);
    EXPECT_EQ(seen, (std::vector{0.f, FRAME, 5 + FRAME}));
    EXPECT_TRUE(timer->IsComplete());
}

TEST_F(GameRoutineHandlerTest, AStepMayKillItsOwnRoutineAndDropTheLastHandle) {
    GameCoroutinePtr timer;
    timer = clock->StartGameRoutine(host, [&](float&) {
        // The variable is emptied before Kill, so the last outside handle goes away while the step
        // is still running. The kill waits for the third step because the first one runs before
        // timer has been assigned.
        if (++steps == 3) std::exchange(timer, nullptr)->Kill();
        return false;
    });
    Step(10);
    EXPECT_EQ(steps, 3);
}

TEST_F(GameRoutineHandlerTest, AStoppedRoutineIsNotCompleteAndItsHandleStaysHarmless) {
    const Action endings[] = {
        [&] { clock->StopAllGameRoutine(); },
        [&] { host->SetActive(false), host->SetActive(true); },
        [&] { clock.reset(); },
    };
    for (const Action& end : endings) {
        steps = 0;
        const GameCoroutinePtr timer = StartCounting();
        end();
        Step(3);
        // In the last round the clock is already gone, and the handle must still accept this call.
        timer->Kill();
        EXPECT_EQ(steps, 1);
        EXPECT_FALSE(timer->IsComplete());
    }
}

}  // namespace
