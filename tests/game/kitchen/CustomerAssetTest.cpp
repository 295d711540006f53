/*
 * Puts a customer figure through its visit, from walking in to leaving, and checks which clip or
 * state it shows. One test uses a prefab whose visual holds a Skeleton, the other a small prefab
 * with an Animator, and both go through the same CustomerAsset calls, so callers need not know
 * which kind they hold. Load blocks until the resource handle is done, because the figure is built
 * straight from its result.
 */
#include "app/ResourceManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Assets.h"
#include "game/kitchen/customers/CustomerAsset.h"
#include "tests/support/GameTest.h"

namespace {

class CustomerAssetTest : public GameTest {
protected:
    void SetUp() override { Start(); }

    ResourceAsset* Load(std::string key) {
        const auto loading = ResourceManager::Inst->GetPrefabAsset(std::move(key));
        game->Await([&] { return loading.IsDone(); }, "the figure");
        return loading.Result();
    }
};

TEST_F(CustomerAssetTest, ASkeletonReturnsToItsMoodAfterAServeAndKeepsMovingWhenDressed) {
    ResourceAsset* visual = Load("Game/Customer/Customer_505");
    const Skeleton& skeleton = *visual->Tr()->GetComponentInChildren<Skeleton>();
    CustomerAsset figure(visual);
    EXPECT_EQ(skeleton.CurrentClip(), "Walk_Normal");

    figure.SetIsArrived(true);
    EXPECT_FALSE(figure.Skeleton->SetSkin("no such skin"));
    EXPECT_TRUE(figure.Skeleton->SetSkin(CustomerSkeletonController::SkeletonSkin::skin_02));
    EXPECT_EQ(skeleton.CurrentClip(), "Idle_Normal");

    figure.PlayHappyAnim();
    // Anger is set while the happy clip plays and must not cut it short. Once that clip is over,
    // the figure settles in the angry idle, not in the normal idle it had before.
    figure.SetIsAngry(true);
    EXPECT_EQ(skeleton.CurrentClip(), "Idle_Happy");
    game->Wait(3);
    EXPECT_EQ(skeleton.CurrentClip(), "Idle_Angry");

    // Wrapping the same visual again stands for reuse by a later customer: the mood goes back to
    // walking, and the controller already on the visual is used again instead of a second one
    // being added.
    const CustomerAsset nextVisit(visual);
    EXPECT_EQ(skeleton.CurrentClip(), "Walk_Normal");
    EXPECT_EQ(visual->Tr()->GetComponentsInChildren<CustomerSkeletonController>().size(), 1u);
}

TEST_F(CustomerAssetTest, AnAnimatorShowsTheSameMoods) {
    Assets::DefinePrefab("Puppet", R"(<Animator>
        <states name="Walk"/><states name="Wait" when="Arrive"/><states name="Eat" when="Get_Unit"/>
        <states name="Fume" when="IsAngry"/><states name="Leave" when="IsComplete"/>
    </Animator>)");
    CustomerAsset figure(Load("Puppet"));
    const auto state = [&] {
        // Two frames pass before the state is read, so that the animator has had time to act on a
        // changed parameter.
        game->Step(2);
        return figure.Anim->GetAnimator()->CurrentStateName();
    };
    EXPECT_EQ(state(), "Walk");
    figure.SetIsArrived(true);
    EXPECT_EQ(state(), "Wait");
    figure.PlayHappyAnim();
    EXPECT_EQ(state(), "Eat");
    figure.SetIsAngry(true);
    EXPECT_EQ(state(), "Fume");
    figure.SetIsComplete(true, false);
    EXPECT_EQ(state(), "Leave");
}

}  // namespace
