/*
 * Checks how effects and flying icons are loaded, pooled and given up. Show asks for an effect and
 * collects a handle for each one delivered, while Fly counts the icons that arrive. The tests then
 * let effects finish, or destroy a parent or the whole scene in between, and check which handles
 * still hold and how many nodes remain.
 */
#include "app/EffectManager.h"

#include "app/SceneMoveManager.h"
#include "app/VFX_EarnText.h"
#include "data/TableManager.h"
#include "data/tables/Records.h"
#include "engine/scene/Assets.h"
#include "engine/scene/World.h"
#include "tests/support/GameTest.h"
#include "ui/framework/goods/EarnGoods.h"

namespace {

class EffectManagerTest : public GameTest {
protected:
    void SetUp() override { Start(); }

    void Show(std::string name, Node* parent = nullptr) {
        EffectManager::Inst->ShowVFX(std::move(name), parent, {1, 2}, SortingLayer::UI, 3000, true,
                                     [this](VFXObject* effect) { shown.emplace_back(effect); });
    }

    void ChangeScene() {
        World::LoadScene("EmptyScene");
        game->Step(5);
    }

    void Fly(E_ItemQntType type, int quantity) {
        const auto& items = TableManager::Item->Rows();
        // Takes the first row of that quantity type, so the item table must contain one.
        const Table_Item_Data& item = *std::ranges::find(items, type, &Table_Item_Data::QntType);
        EffectManager::Inst->ShowEarnGoods(&item, {}, {2, 8}, quantity, {0.1f, [this] { ++arrivals; }});
    }

    std::vector<VFXHandle> shown;
    int arrivals = 0;
};

TEST_F(EffectManagerTest, RequestsShareOneLoadAndFinishedCopiesAreReused) {
    Node* doomed = Node::Create("Doomed");
    Show("FX_Merge");
    Show("FX_Merge", doomed);
    Show("FX_Merge");
    // The second request's parent dies while the load is still running, so only the other two
    // requests are delivered.
    doomed->Destroy();
    World::EndFrame();
    game->Step(2);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->Tr()->Position(), Vec2(1, 2));

    game->Wait(3);
    EXPECT_EQ(EffectManager::Inst->GetNode()->Find("Pool")->ChildCount(), 3) << "one template and two copies";
    Show("FX_Merge");
    Show("FX_Merge");
    // Both copies leave the pool at once, without a frame in between, because the template is
    // already loaded.
    EXPECT_EQ(EffectManager::Inst->GetNode()->Find("Pool")->ChildCount(), 1);
    // This handle belongs to a finished use. Its copy now serves a later request, which must stay
    // alive.
    shown[0].Kill();
    game->Step();
    EXPECT_TRUE(shown.at(2) && shown.at(3)) << "an earlier user cannot kill a copy";
}

TEST_F(EffectManagerTest, EarnedTextShowsItsAmountForAWhile) {
    Show("Fx_EarnText");
    game->Step(2);
    dynamic_cast<VFX_EarnText&>(*shown.at(0).Get()).ShowEarnText(120);
    // The text is still there after 1 s and must be gone by 1.5 s.
    Run("wait 1\nexpect text=+120\nwait 0.5");
    EXPECT_FALSE(shown[0]);
}

TEST_F(EffectManagerTest, FliesAnIconForEachUnitUpToTen) {
    // A quantity of 25 is cut to ten icons, 0 sends none, and a timed item sends one however long
    // it lasts.
    for (const auto& [type, quantity, icons] :
         {std::tuple(E_ItemQntType::Count, 25, 10), {E_ItemQntType::Count, 0, 0}, {E_ItemQntType::Unlimit, 600, 1}}) {
        Fly(type, quantity);
        game->Wait(4);
        EXPECT_EQ(std::exchange(arrivals, 0), icons);
        // The count includes inactive nodes and stays the same in every round, so icons are reused
        // rather than added.
        EXPECT_EQ(World::Root().GetComponentsInChildren<EarnGoods>(true).size(), 11u) << "a template and ten icons";
    }
}

TEST_F(EffectManagerTest, WhatDiesWithASceneIsForgotten) {
    Show("Fx_New", Node::Create("Machine"));
    Show("Fx_New");
    Fly(E_ItemQntType::Count, 7);
    game->Step(5);
    ChangeScene();
    EXPECT_FALSE(shown.at(0) || shown.at(1));

    Show("Fx_New");
    Fly(E_ItemQntType::Count, 8);
    game->Wait(4);
    EXPECT_TRUE(shown.at(2));
    // The count was never reset: 8 means that none of the seven icons from the old scene arrived
    // late.
    EXPECT_EQ(arrivals, 8);
}

TEST_F(EffectManagerTest, AMissingEffectShowsNothingAndIsAskedForAgain) {
    game->AllowError("VFX/Late");
    Show("Late");
    game->Step(2);
    EXPECT_TRUE(shown.empty());
    // The prefab exists only from here on. The second request succeeds because the failed load was
    // not remembered, and the first one is not delivered after all.
    Assets::DefinePrefab("VFX/Late", "<Node/>");
    Show("Late");
    game->Step(2);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(EffectManagerTest, NoInstanceIsLeftBehindForAnOwnerOrParentThatHasGone) {
    const int nodes = World::NodeCount();
    Node* doomed = Node::Create("Doomed");
    const auto load = ResourceManager::Inst->GetPrefabAsset("VFX/Fx_Up", doomed);
    doomed->Destroy();
    World::EndFrame();
    // The pool is a temporary and is gone at the end of this statement, before its load can
    // finish.
    CommonPool<VFXObject>().InitAsync("VFX/Fx_Up", nullptr);
    game->Step(3);
    EXPECT_FALSE(load.Result());
    EXPECT_EQ(World::NodeCount(), nodes);
}

}  // namespace
