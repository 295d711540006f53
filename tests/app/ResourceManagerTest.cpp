/*
 * Loads skeleton figures through the resource manager of a running game and checks what the caller
 * gets: a bare figure under the parent it asked for, or an empty handle when the data is unusable
 * or the parent is gone. A load is a task that progresses while the game runs, so the result is
 * read only once the task has stopped.
 */
#include "app/ResourceManager.h"

#include "engine/animation/Skeleton.h"
#include "engine/scene/World.h"
#include "tests/support/GameTest.h"

namespace {

class ResourceManagerTest : public GameTest {
protected:
    void SetUp() override { Start(); }

    Handle<Skeleton> LoadSkeleton(std::string name, Node* parent) {
        const Task<Handle<Skeleton>> load = ResourceManager::Inst->LoadSkeletonAnimation(std::move(name), parent);
        game->Await([&] { return !load.IsRunning(); }, "the skeleton data");
        return load.Result();
    }

    // Children still under InitParent after a load has ended would be figures that never reached a
    // parent.
    int Parked() const { return ResourceManager::Inst->GetNode()->Find("InitParent")->ChildCount(); }
};

TEST_F(ResourceManagerTest, SkeletonDataBecomesABareFigureUnderItsParent) {
    Node* parent = Node::Create("Parent");
    const Handle<Skeleton> figure = LoadSkeleton("Rig", parent);
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->GetNode()->Parent(), parent);
    EXPECT_TRUE(figure->HasSkin("skin_01"));
    EXPECT_TRUE(figure->HasClip("Idle_Normal"));

    ResourceAsset* asset = figure->GetNode()->GetComponent<ResourceAsset>();
    ASSERT_TRUE(asset);
    EXPECT_TRUE(asset->IsFromAddressable);
    asset->SetTransform();
    EXPECT_EQ(asset->Tr(), figure->GetNode());
}

TEST_F(ResourceManagerTest, SkeletonDataThatIsNoneOrComesTooLateGivesNothing) {
    game->AllowError("Customer_505");
    game->AllowError("Missing");
    for (const char* name : {"Customer_505", "Missing"}) {
        EXPECT_FALSE(LoadSkeleton(name, nullptr)) << name;
        EXPECT_TRUE(
            game->HasLogged(std::string("[ResourceManager] Error : there is no skeleton data, Path : ") + name));
    }

    Node* doomed = Node::Create("Doomed");
    const Task<Handle<Skeleton>> load = ResourceManager::Inst->LoadSkeletonAnimation("Rig", doomed);
    // The parent goes away after the load has started and before its result is read, so there is
    // no place left for the figure.
    doomed->Destroy();
    World::EndFrame();
    game->Await([&] { return !load.IsRunning(); }, "the skeleton data");
    EXPECT_FALSE(load.Result());
    game->Step();
    EXPECT_EQ(Parked(), 0);
}

}  // namespace
