/*
 * Checks the helpers that report when an animation or particle effect has ended. Each test builds
 * a node from markup, advances the engine's time to just before and just after an expected end,
 * and looks at what the callbacks or the current state then say.
 */
#include "app/AnimationHandler.h"
#include "app/AnimatorHandler.h"
#include "app/ParticleHandler.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ParticleSystem.h"
#include "tests/engine/support/EngineTest.h"

namespace {

using AnimationHelpers = EngineTest;

TEST_F(AnimationHelpers, OnlyTheLatestTriggerCompletesAndItMayTriggerAgain) {
    Animator* animator =
        Make(R"(<Animator><states name="Idle" length="9"/><states name="Short" when="Short" length="0.2"/>
                                 <states name="Long" when="Long" length="1"/></Animator>)")
            ->GetComponent<Animator>();
    std::string done;
    AnimatorHandler handler;
    // The handler has no animator yet, so the callback must run at once rather than be lost.
    handler.SetTrigger(animator, "Short", [&] { done += "unanimated "; });
    EXPECT_EQ(std::exchange(done, {}), "unanimated ");

    handler.SetAnimator(animator);
    handler.SetTrigger(animator, "Short", [&] { done += "replaced "; });
    Step(3);
    // This replaces the pending callback of "Short", which must then never run. The new callback
    // triggers again from inside itself, so the handler must let go of the old one before calling
    // it.
    handler.SetTrigger(animator, "Long", [&] {
        handler.SetTrigger(animator, "Short", [&] { done += "short"; });
        done += "long ";
    });
    Pass(0.95f);
    EXPECT_EQ(done, "");
    Pass(0.15f);
    EXPECT_EQ(done, "long ");
    Pass(0.25f);
    EXPECT_EQ(done, "long short");
}

TEST_F(AnimationHelpers, StatesFollowOneAnother) {
    ClipPlayer* player = Make(R"(<ClipPlayer><clips name="Once" length="0.5"/>
                                 <clips name="Loop" length="0.1" loop="true"/></ClipPlayer>)")
                             ->GetComponent<ClipPlayer>();
    AnimationHandler handler;
    handler.Init(player, player, {{0, {"Once", 1}}, {1, {"Loop", 0, true, 2}}, {2, {"Loop", 0}}, {3, {"Missing", 0}}});
    handler.PlayAnimation(0);
    // Neither a state whose clip is missing nor a number that was never registered may displace
    // the state that is playing.
    handler.PlayAnimation(3);
    handler.PlayAnimation(9);
    EXPECT_EQ(handler.CurrentState(), 0);
    // "Once" takes 0.5 s and state 1 lasts 2 s, so the return to state 0 falls at 2.5 s: 2.4 s is
    // just before it and 2.7 s just after.
    Pass(2.4f);
    EXPECT_EQ(handler.CurrentState(), 1);
    Pass(0.3f);
    EXPECT_EQ(handler.CurrentState(), 0);
    handler.PlayAnimation(2);
    Pass(5);
    EXPECT_EQ(handler.CurrentState(), 2);
}

TEST_F(AnimationHelpers, FinishedParticlesHideTheirNodeEachTime) {
    Node* node = Make(
        R"(<ParticleSystem with="ParticleHandler" active="false" sprites="Fx/Twinkle" burst="1" lifetime="0.5"/>)");
    int hidden = 0;
    node->GetComponent<ParticleHandler>()->Init(node->GetComponent<ParticleSystem>(), [&](auto*) { ++hidden; });
    // The second round shows that activating the node again restarts the burst and reports its end
    // again.
    for (int showing = 1; showing <= 2; ++showing) {
        node->SetActive(true);
        Pass(0.4f);
        EXPECT_TRUE(node->IsActiveSelf());
        Pass(0.8f);
        EXPECT_EQ(hidden, showing);
    }
}

}  // namespace
