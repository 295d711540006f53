/*
 * Runs tasks and routines owned by a `Worker` and reads what they did from its trace, a list of
 * numbers added as waits finish. The fixture steps frames or passes time, so a number shows which
 * wait ended and its place shows when. The tests cover the ways a wait can end: by completion, a
 * stopped routine, a hidden or destroyed owner, or an exception.
 */
#include "engine/core/Task.h"

#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "tests/engine/support/EngineTest.h"

namespace {

using testing::ElementsAre;

Task<int> Slowly(int value) {
    co_await Seconds(0.1f);
    co_return value;
}

Task<> Failing() {
    co_await NextFrame();
    throw std::runtime_error("burnt");
}

struct Worker : Component {
    // Shared with the fixture, so that the trace can still be read after the worker is destroyed.
    std::shared_ptr<std::vector<int>> trace = std::make_shared<std::vector<int>>();
    Task<> running;

    Task<> Note(Task<int> task) { trace->push_back(co_await task); }

    Routine Count(int from, int to) {
        for (int i = from; i <= to; ++i) {
            trace->push_back(i);
            co_await NextFrame();
        }
    }

    Routine Nest() {
        co_await Count(1, 2);
        co_await Count(10, 20);
    }

    Routine StopItself() {
        co_await NextFrame();
        // Stopping does not cut off the code that is running: 1 is still added, and the routine
        // ends at its next wait, before 2.
        running.Stop();
        trace->push_back(1);
        co_await Until([] { return true; });
        trace->push_back(2);
    }

    Task<> Await(Wait wait) {
        co_await wait;
        trace->push_back(1);
    }

    Task<> Await(Task<> task) {
        co_await task;
        trace->push_back(1);
    }
};

struct TaskTest : EngineTest {
    Handle<Worker> worker = Node::Create("Worker")->AddComponent<Worker>();
    std::shared_ptr<std::vector<int>> trace = worker->trace;
};

TEST_F(TaskTest, SeveralAwaitOneTaskAndAFinishedOneCostsNoFrame) {
    const Task<int> shared = Slowly(7);
    worker->Note(shared);
    worker->Note(shared);
    Step(5);
    EXPECT_TRUE(trace->empty());
    Step();
    // The task is already complete, so this adds its 7 at once, without another step.
    worker->Note(shared);
    EXPECT_THAT(*trace, ElementsAre(7, 7, 7));
}

TEST_F(TaskTest, NothingResumesIntoADestroyedOwner) {
    const TaskSource<int> source;
    worker->Await(Seconds(0.1f));
    worker->Await(RealSeconds(0.1f));
    worker->Await(Until([] { return Time::Frame() % 20 == 19; }));
    worker->Note(Slowly(1));
    worker->Note(source.GetTask());
    // The raw pointer dangles once the worker is gone, so `Bind` and `Subscribe` have to hold the
    // call back.
    const Action callback = Bind(worker, [raw = worker.Get()] { raw->trace->push_back(1); });
    Signal<> signal;
    signal.Subscribe(worker, [raw = worker.Get()] { raw->trace->push_back(1); });

    worker->GetNode()->Destroy();
    Step();
    source.Complete(1);
    callback();
    signal.Raise();
    Pass(1);
    EXPECT_TRUE(trace->empty());
    EXPECT_EQ(Coroutine::RunningCount(), 0u);
}

TEST_F(TaskTest, HidingEndsRoutinesForGoodAndFreesTheirAwaitersButTasksGoOn) {
    // Adds 1 at once, 2 after one frame and 10 after the second, since the next nested routine
    // starts in the frame in which the first ends.
    worker->Await(worker->StartCoroutine(worker->Nest()));
    worker->Note(Slowly(99));
    Step(2);
    worker->SetActive(false);
    EXPECT_FALSE(worker->StartCoroutine(worker->Count(5, 5)).IsRunning());
    worker->SetActive(true);
    Pass(1);
    // No 1 follows the 10, so the method awaiting the hidden routine did not go on. The plain task
    // still delivers 99.
    EXPECT_THAT(*trace, ElementsAre(1, 2, 10, 99));
}

TEST_F(TaskTest, StoppingReachesNestedRoutinesAndWorksFromInside) {
    worker->StartCoroutine(worker->Nest()).Stop();
    worker->running = worker->StartCoroutine(worker->StopItself());
    Step(5);
    // The first 1 comes from `Nest`, which runs up to its first wait before `Stop`; the second
    // comes from `StopItself`.
    EXPECT_THAT(*trace, ElementsAre(1, 1));
}

TEST_F(TaskTest, TimeScaleStopsOnlyScaledWaits) {
    Time::SetScale(0);
    worker->Note(Slowly(5));
    worker->Await(RealSeconds(0.1f));
    Pass(1);
    // The real-time wait adds 1, while the scaled wait stands still and its 5 is missing.
    EXPECT_THAT(*trace, ElementsAre(1));
}

TEST_F(TaskTest, AnErrorEndsTheChainAndIsLoggedOnce) {
    worker->Await(Failing());
    Step(3);
    EXPECT_TRUE(trace->empty());
    EXPECT_THAT(TakeErrors(), ElementsAre("burnt"));
}

}  // namespace
