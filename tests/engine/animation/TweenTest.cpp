/*
 * Starts tweens on nodes and checks where they end, in which order their callbacks run and what
 * happens when they are killed, looped or lose their target. Callbacks add words to a shared
 * trace, so one string comparison covers both the order and the absence of calls. Step counts
 * frames of 1/60 second, which makes a tween of 0.5 seconds last 30 of them.
 */
#include "engine/animation/Tween.h"

#include "engine/canvas/AlphaGroup.h"
#include "engine/canvas/Slider.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "tests/engine/support/EngineTest.h"

namespace {

struct TweenTest : EngineTest {
    Action Note(std::string word) {
        return [this, word] { trace += word; };
    }

    // Resumes only when the tween completes. If the target is destroyed first, the word is never
    // added and the coroutine ends without running on.
    Task<> Await(Tween tween) {
        co_await tween;
        trace += "resumed ";
    }

    Node* node = Node::Create("Target");
    std::string trace;
};

TEST(EaseTest, EveryCurveRunsWithoutAJumpFromZeroToOne) {
    for (const Ease ease : EnumValues<Ease>()) {
        for (int i = 0; i < 1000; ++i) {
            // Neighbouring points are 0.001 apart, so a difference of 0.02 allows a slope of 20,
            // enough for steep curves but not for a jump. The last pair reaches exactly 1.
            ASSERT_NEAR(Eased(ease, i / 1000.f), Eased(ease, (i + 1) / 1000.f), 0.02f) << EnumName(ease) << " " << i;
        }
    }
}

TEST_F(TweenTest, EachKindEndsOnItsGoalOrIsDroppedSilentlyWithItsTarget) {
    struct Case {
        Tween (*start)(Node*);
        bool (*hasArrived)(Node*);
    };
    // The first group must stop at its goal, while the second must return to where it began. The
    // check after 10 frames proves that a tween of the second kind left its rest at all.
    const auto atGoal = [](Node* n) { return n->Position() == Vec2{3, 4}; };
    const auto atRest = [](Node* n) {
        return n->Position() == Vec2{} && n->LocalRotation() == 0 && n->LocalScale().x == 1;
    };
    // Scale runs twice for 0.25 seconds, so it too ends at 0.5. The sequence belongs to the
    // world's root, and only its inner move to the node, yet destroying the node must end it. 720
    // degrees must not be reduced to 0.
    const Case cases[] = {
        {[](Node* n) { return Tween::Move(n, {3, 4}, 0.5f); }, atGoal},
        {[](Node* n) { return Tween::LocalMove(n, {3, 4}, 0.5f); }, atGoal},
        {[](Node* n) { return Tween::AnchoredMove(n, {3, 4}, 0.5f); }, atGoal},
        {[](Node* n) { return Tween::Jump(n, {3, 4}, 2, 3, 0.5f); }, atGoal},
        {[](Node* n) { return Tween::Value(n, 0, 4, 0.5f, [n](float y) { n->SetPosition({3, y}); }); }, atGoal},
        {[](Node* n) { return Tween::Sequence(&World::Root()).Append(Tween::Move(n, {3, 4}, 0.5f)); }, atGoal},
        {[](Node* n) { return Tween::Scale(n, 3, 0.25f).SetLoops(2, LoopType::Yoyo); }, atRest},
        {[](Node* n) { return Tween::PunchScale(n, {1, 1}, 0.5f); }, atRest},
        {[](Node* n) { return Tween::ShakePosition(n, 5, 0.5f); }, atRest},
        {[](Node* n) { return Tween::ShakeRotation(n, 15, 0.5f); }, atRest},
        {[](Node* n) { return Tween::ScaleY(n, 2, 0.5f); }, [](Node* n) { return n->LocalScale() == Vec2{1, 2}; }},
        {[](Node* n) { return Tween::Rotate(n, 720, 0.5f); }, [](Node* n) { return n->LocalRotation() == 720; }},
        {[](Node* n) { return Tween::Tint(n->GetComponent<Slider>(), Color::Black(), 0.5f); },
         [](Node* n) { return n->GetComponent<Slider>()->GetColor() == Color::Black(); }},
        {[](Node* n) { return Tween::Fade(n->GetComponent<AlphaGroup>(), 0, 0.5f); },
         [](Node* n) { return n->GetComponent<AlphaGroup>()->Alpha() == 0; }},
        {[](Node* n) { return Tween::SliderValue(n->GetComponent<Slider>(), 1, 0.5f); },
         [](Node* n) { return n->GetComponent<Slider>()->Value() == 1; }},
    };
    for (const Case& kind : cases) {
        SCOPED_TRACE(&kind - cases);
        // The target is inactive, so each kind must also run on a hidden node.
        Node* target = Make(R"(<Slider with="AlphaGroup" active="false"/>)");
        const auto start = [&] {
            return Await(kind.start(target).OnKill(Note("kill ")).OnComplete(Note("complete ")));
        };
        // The returned task is dropped here and the coroutine still has to run to its end, as the
        // word "resumed" shows.
        start();
        Step(10);
        EXPECT_FALSE(kind.hasArrived(target));
        Step(20);
        EXPECT_TRUE(kind.hasArrived(target));
        EXPECT_EQ(std::exchange(trace, ""), "complete kill resumed ");

        // The first run left the target at its goal, so arrival would prove nothing now. What
        // counts is that destroying it calls neither callback, ends the waiting task and leaves no
        // tween behind.
        const Task<> waiting = start();
        Step(10);
        target->Destroy();
        Step(30);
        EXPECT_EQ(trace, "");
        EXPECT_FALSE(waiting.IsRunning());
        EXPECT_EQ(Tween::RunningCount(), 0u);
    }
}

TEST_F(TweenTest, KillCallbacksRunAtOnceInOrderAndMayReenter) {
    Tween first = Tween::Move(node, {1, 0}, 1).OnComplete(Note("complete"));
    const Tween second = Tween::Scale(node, 2, 1).OnKill(Note("c"));
    const Tween elsewhere = Tween::Scale(Node::Create("Other"), 2, 1);
    Tween restarted;
    // This callback runs in the middle of the first tween's kill. It empties the very handle being
    // killed and kills the rest of the node's tweens, so "c" comes between "a" and "b". The
    // remaining callback must still run, and the rotation started here must survive the outer
    // KillAll.
    first.OnKill(Note("a")).OnKill([&] {
        EXPECT_FALSE(first.IsActive());
        first.Kill();
        first = {};
        Tween::KillAll(node);
        restarted = Tween::Rotate(node, 90, 0.1f);
    });
    first.OnKill(Note("b"));
    Tween::KillAll(node);
    EXPECT_EQ(trace, "acb");
    EXPECT_TRUE(restarted.IsActive() && elsewhere.IsActive());
    Pass(2);
    EXPECT_EQ(trace, "acb");
    EXPECT_EQ(node->Position(), Vec2{});
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndFollowsScaledTime) {
    Tween::Move(node, {20, 0}, 1).SetDelay(0.5f);
    Step(10);
    // Happens during the delay of 30 frames, so the move has to start from 10 and not from 0.
    // After 60 frames it is halfway in time, where the default ease has covered three quarters: 10
    // + 0.75 * 10 = 17.5.
    node->SetPosition({10, 0});
    Step(50);
    EXPECT_NEAR(node->Position().x, 17.5f, 0.01f);
    Time::SetScale(0);
    Step(60);
    EXPECT_NEAR(node->Position().x, 17.5f, 0.01f);
}

TEST_F(TweenTest, SequenceRunsItsStepsInTurnAndTogether) {
    // Join starts together with the step before it, and the pair lasts as long as its longer part:
    // 0.5 seconds there and 0.5 back. With the pause, the second move runs from 1.5 to 2.5
    // seconds, so frame 120 is its middle, x = 15, and frame 150 its end.
    Tween::Sequence(node)
        .AppendCallback(Note("0"))
        .Append(Tween::Move(node, {10, 0}, 0.5f).OnComplete(Note("1")))
        .Join(Tween::Scale(node, 2, 0.5f).SetLoops(2, LoopType::Yoyo).OnComplete(Note("2")))
        .AppendInterval(0.5f)
        .Append(Tween::Move(node, {20, 0}, 1).SetEase(Ease::Linear))
        .AppendCallback(Note("3"))
        .OnComplete(Note("4"));
    Step(30);
    EXPECT_EQ(trace, "01");
    EXPECT_NEAR(node->LocalScale().x, 2, 0.001f);
    Step(90);
    EXPECT_NEAR(node->Position().x, 15, 0.01f);
    Step(30);
    EXPECT_EQ(trace, "01234");
}

TEST_F(TweenTest, SequenceLoopsSkipNoCallbackAndMayKillThemselves) {
    const Tween endless = Tween::Sequence(node).AppendInterval(0.01f).SetLoops(Tween::ENDLESS);
    endless.AppendCallback([&] {
        trace += "x";
        if (trace.size() == 12) endless.Kill();
    });
    // One long frame of 0.095 seconds holds nine full laps of 0.01, and the callback must run for
    // each of them. Later the twelfth call kills the sequence from inside, and no further lap may
    // follow.
    engine->Step(0.095f);
    EXPECT_EQ(trace.size(), 9u);
    Pass(1);
    EXPECT_EQ(trace.size(), 12u);

    Tween::Sequence(node)
        .Append(Tween::Move(node, {5, 0}, 0.2f))
        .Append(Tween::Move(node, {5, 5}, 0.2f))
        .SetLoops(2, LoopType::Yoyo);
    // One way takes 0.4 seconds and the way back as much. Frame 36 is at 0.6, halfway back, where
    // the second move is undone and the first is not yet, hence (5, 0). Frame 49 lies just past
    // the end at 0.8.
    Step(36);
    EXPECT_LT(Distance(node->Position(), {5, 0}), 0.01f);
    Step(13);
    EXPECT_EQ(node->Position(), Vec2{});
}

TEST_F(TweenTest, ShakesAndParticlesLeaveTheGamesChanceAlone) {
    Random::Seed(7);
    // The first number after seeding is the yardstick. If shakes or particles drew from the same
    // generator, the number after them would be a later one of the series and the comparison would
    // fail.
    const uint64_t expected = Random::Bits();
    Random::Seed(7);
    Tween::ShakePosition(node, 1, 1);
    Make(R"(<ParticleSystem burst="5" speed="1 9"/>)");
    Step(5);
    EXPECT_EQ(Random::Bits(), expected);
}

}  // namespace
