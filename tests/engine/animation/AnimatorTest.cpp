/*
 * Runs Animator and ClipPlayer frame by frame on a small scene written as markup and checks what
 * they do to the nodes. A state is entered through its condition or as the next of the one before
 * it, and its tracks then drive scale, offset, alpha or visibility over time. Step advances by
 * frames, 60 to the second, and Pass by seconds; most changes show after one of them, while
 * showing the node again or calling Finish takes effect at once.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/AlphaGroup.h"
#include "engine/canvas/Image.h"
#include "engine/core/Time.h"
#include "tests/engine/support/EngineTest.h"

namespace {

struct AnimatorTest : EngineTest {
    // Hides and shows within the same frame, so the restart has to come from the change itself and
    // not from an update in between.
    void ShowAgain() {
        root->SetActive(false);
        root->SetActive(true);
    }

    // Open has no condition and is where a showing starts unless a value leads elsewhere. Its
    // length, 0.2, comes from its last key, while Close states 0.12 although its keys end at 0.1.
    // Tracks without a node act on the root itself.
    Node* root = Make(R"(<Node with="Animator">
        <states name="Open"><tracks node="Panel" scale="0: 0.5; 0.2: 1" offset="0: 0 -40; 0.2: 0 0"/></states>
        <states name="Close" when="Close" length="0.12"><tracks alpha="0: 1; 0.1: 0"/><tracks node="Lock" active="false"/></states>
        <states name="Pop" when="Reward=1" length="0.1" next="Glow"/>
        <states name="Glow" loop="true"><tracks node="Lock" alpha="0: 0; 1: 1"/></states>
        <states name="Done" when="Finish" from="Glow"/>
        <states name="Hard" when="Hard" layer="1"><tracks node="Skull" active="true"/></states>
        <Node name="Panel" at="5 5"/><Image name="Lock"/><Node name="Skull" active="false"/></Node>)");
    Animator* animator = root->GetComponent<Animator>();
    Node* panel = root->Find("Panel");
};

TEST_F(AnimatorTest, ShowingRestartsItWithEverythingPutBack) {
    EXPECT_EQ(panel->LocalScale().x, 0.5f);
    EXPECT_EQ(animator->CurrentStateLength(), 0.2f);
    Pass(0.3f);
    EXPECT_EQ(panel->AnchoredPosition(), Vec2(5, 5));

    animator->SetTrigger("Close");
    Step();
    EXPECT_EQ(animator->CurrentStateLength(), 0.12f);
    Pass(0.2f);
    EXPECT_EQ(root->GetComponent<AlphaGroup>()->Alpha(), 0);
    EXPECT_FALSE(root->Find("Lock")->IsActiveSelf());

    // Set immediately before hiding, this trigger must be gone after the showing, or the node
    // would go straight to Close.
    animator->SetTrigger("Close");
    ShowAgain();
    EXPECT_EQ(animator->CurrentStateName(), "Open");
    // Offsets are added to the panel's home: 5 - 40 = -35 at the first key. Had the home been
    // taken anew from a moved panel, each showing would shift it further.
    EXPECT_EQ(panel->AnchoredPosition(), Vec2(5, -35));
    EXPECT_EQ(root->GetComponent<AlphaGroup>()->Alpha(), 1);
    EXPECT_TRUE(root->Find("Lock")->IsActiveSelf());
}

TEST_F(AnimatorTest, ValuesHoldWhileHiddenButTriggersLapse) {
    root->SetActive(false);
    // The number outlives the hidden time and leads to Pop on showing, while the Close trigger
    // lapses. A bool under the number's name and a trigger that no state knows are mixed in and
    // must not change that.
    animator->SetInteger("Reward", 1);
    animator->SetTrigger("Close");
    animator->SetBool("Reward", true);
    animator->SetTrigger("Unknown");
    Step();
    root->SetActive(true);
    EXPECT_EQ(animator->CurrentStateName(), "Pop");

    // Pop takes 0.1 seconds, which leaves 1.5 in Glow. That is half of its second lap, where alpha
    // is 0.5; the tolerance of 0.04 allows for about two frames.
    Pass(1.6f);
    EXPECT_EQ(animator->CurrentStateName(), "Glow") << "A number that stays the same must not lead back to Pop";
    EXPECT_NEAR(root->Find("Lock")->GetComponent<Image>()->GetColor().a, 0.5f, 0.04f);
    ShowAgain();
    EXPECT_EQ(animator->CurrentStateName(), "Pop");
}

TEST_F(AnimatorTest, TriggerWaitsForItsStateUnlessReset) {
    for (const bool resets : {true, false}) {
        // Puts the number back first, since the second round would otherwise start in Pop, where
        // the first one left it.
        animator->SetInteger("Reward", 0);
        ShowAgain();
        animator->SetTrigger("Finish");
        // Finish applies only from Glow, so it stays pending in Open. Once Pop has led to Glow it
        // takes the animator on to Done, unless it was reset in the meantime.
        Step(2);
        EXPECT_EQ(animator->CurrentStateName(), "Open");
        if (resets) animator->ResetTrigger("Finish");
        animator->SetInteger("Reward", 1);
        Pass(0.3f);
        EXPECT_EQ(animator->CurrentStateName(), resets ? "Glow" : "Done");
    }
}

TEST_F(AnimatorTest, FinishingShowsTheEndAtOnceAndGoesOnFromThere) {
    animator->Finish();
    EXPECT_EQ(panel->LocalScale().x, 1);
    EXPECT_EQ(panel->AnchoredPosition(), Vec2(5, 5));

    animator->SetInteger("Reward", 1);
    Step();
    ASSERT_EQ(animator->CurrentStateName(), "Pop");
    // Finishing a state that names a next one enters that state at once, without waiting for a
    // frame. On the looping Glow the call does nothing, so after one more frame alpha is still
    // close to 0.
    animator->Finish();
    EXPECT_EQ(animator->CurrentStateName(), "Glow");
    animator->Finish();
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Glow") << "a loop has no end";
    EXPECT_LT(root->Find("Lock")->GetComponent<Image>()->GetColor().a, 0.1f);
}

TEST_F(AnimatorTest, AnotherLayerDoesNotCutTheOpeningShort) {
    EXPECT_FALSE(root->Find("Skull")->IsActiveSelf());
    animator->SetTrigger("Hard");
    // Six frames are 0.1 seconds, half of Open, so the scale is halfway from 0.5 to 1. A layer
    // that cut Open short would leave another value.
    Step(6);
    EXPECT_TRUE(root->Find("Skull")->IsActiveSelf());
    EXPECT_NEAR(panel->LocalScale().x, 0.75f, 0.001f);
}

TEST_F(AnimatorTest, StandsStillWhenDisabledAndAtTimeScaleZeroUnlessUnscaled) {
    // Three times 30 frames, each far longer than Open's 0.2 seconds. The first stands still
    // because of the time scale and the second because the component is disabled; only the third
    // may finish the state.
    Time::SetScale(0);
    Step(30);
    animator->SetUnscaledTime(true);
    animator->SetEnabled(false);
    Step(30);
    EXPECT_EQ(panel->LocalScale().x, 0.5f);
    animator->SetEnabled(true);
    Step(30);
    EXPECT_EQ(panel->LocalScale().x, 1);
}

TEST_F(AnimatorTest, OffsetKeepsItsHomeInACloneAndFollowsAMove) {
    // After three frames the panel is still below its home. A clone that took this position for
    // its home would come to rest too low.
    Step(3);
    Node* copy = root->Clone(nullptr);
    // A position set from outside becomes the new home as it is. If the offset in force were
    // subtracted from it, the panel would end above (100, 0).
    panel->SetAnchoredPosition({100, 0});
    Pass(0.3f);
    EXPECT_LT(Distance(copy->Find("Panel")->AnchoredPosition(), {5, 5}), 0.001f);
    EXPECT_LT(Distance(panel->AnchoredPosition(), {100, 0}), 0.001f);
}

// Each text holds one mistake and must give exactly one problem: an unknown next state, a
// condition that is no number, keys out of order, and two tracks that the bare Animator node can't
// take.
TEST_F(AnimatorTest, ContentCheckFindsBadStates) {
    for (const std::string states :
         {R"(<states next="Missing"/>)", R"(<states when="Reward=x"/>)",
          R"(<states><tracks scale="1: 1; 0: 2"/></states>)", R"(<states><tracks color="#FFFFFF"/></states>)",
          R"(<states><tracks active="false"/></states>)"}) {
        EXPECT_EQ(Prefab("Test.xml", "<Animator>" + states + "</Animator>").Check().size(), 1u) << states;
    }
}

TEST_F(AnimatorTest, ClipPlayerStopsAtTheEndUnlessTheClipLoops) {
    Node* node = Make(R"(<ClipPlayer><clips name="Grow"><tracks scale="0: 1; 0.1: 2"/></clips>
        <clips name="Spin" loop="true"><tracks rotation="0: 0; 0.1: 360"/></clips></ClipPlayer>)");
    auto* player = node->GetComponent<ClipPlayer>();
    EXPECT_FALSE(player->Play("Missing"));
    player->Play("Grow");
    EXPECT_TRUE(player->IsPlaying());
    Pass(0.2f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(node->LocalScale().x, 2);
    player->Play("Spin");
    // Spin has no scale track, yet the scale is 1 again below, because starting a clip first puts
    // back what Grow had changed.
    Pass(0.5f);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(node->LocalScale().x, 1);
}

}  // namespace
