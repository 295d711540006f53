#include "tests/game/kitchen/KitchenTest.h"

namespace {

using CookAreaTest = KitchenTest;

TEST_F(CookAreaTest, ADishCooksBurnsAndGoesIntoTheBin) {
    Open(1);
    CookAreaMachine& machine = CookEgg();
    const auto smoke = [&] { return std::pair(machine.Smoke_Normal->IsActiveSelf(), machine.Smoke_Burn->IsActiveSelf()); };
    game->Wait(1.9f);
    EXPECT_EQ(machine.CookLevel, E_CookLevel::Merge);
    EXPECT_EQ(smoke(), std::pair(true, false));

    GameScene::Inst->SetGameState(E_GameState::PAUSE);
    game->Wait(10);
    GameScene::Inst->Resume();
    game->Wait(4);
    EXPECT_EQ(machine.CookLevel, E_CookLevel::Cook);
    EXPECT_EQ(smoke(), std::pair(false, true));

    game->Wait(0.2f);
    EXPECT_EQ(machine.CookLevel, E_CookLevel::Burn);
    EXPECT_EQ(smoke(), std::pair(false, false));
    EXPECT_FALSE(machine.CookBubble->IsActiveSelf());

    TapAt(machine.GetPos());
    EXPECT_EQ(machine.CookLevel, E_CookLevel::None);
    EXPECT_EQ(Earned(), 0);
    Run("expect Can\nwait 1.6\nexpect-no Can");
    EXPECT_EQ(Effects().GetFlyingIconCount(), 0);
}

TEST_F(CookAreaTest, UpgradesAndTheBoostShortenACookAndAnInstantOneNeverBurns) {
    constexpr int TIME_UPGRADE = 2013;
    Edit(TableManager::Upgrade->Find(20131)).Value1 = "0.5";
    Buy(TIME_UPGRADE);
    Open(1);
    EXPECT_EQ(CookModule::GetCookTime(&Egg()), 1.5f);
    for (const auto& [longest, expected] : {std::pair(5.f, 1.5f), {1.f, 1.f}, {0.f, 0.f}}) {
        Boosts().AddRunningBoost(E_BoostAttribute::CookDirectEnd, longest);
        EXPECT_EQ(CookModule::GetCookTime(&Egg()), expected);
    }

    const CookAreaMachine& machine = CookEgg();
    EXPECT_EQ(machine.CookLevel, E_CookLevel::Cook);
    game->Wait(6);
    EXPECT_EQ(machine.CookLevel, E_CookLevel::Cook);
}

TEST_F(CookAreaTest, NoBurnHoldsAndShowsOnlyForRunsThatStartedUnderIt) {
    Buy(MACHINE_UPGRADE);
    Open(1);
    const CookAreaMachine& before = CookEgg();
    Boosts().AddRunningBoost(E_BoostAttribute::NoBurn, 0);
    const CookAreaMachine& under = CookEgg();
    game->Wait(3);
    EXPECT_FALSE(IsShown(before.CookBubble, "NoBurn"));
    EXPECT_TRUE(IsShown(under.CookBubble, "NoBurn"));
    game->Wait(4);
    EXPECT_EQ(before.CookLevel, E_CookLevel::Burn);
    EXPECT_EQ(under.CookLevel, E_CookLevel::Cook);
}

class SeasonKitchenTest : public KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        Buy(7012, 701);
        UserDataManager::Inst->Upgrade->OnUpgradeAddApplied(701);
        Enter(SEASON_STAGE);
    }

    static CookAreaMachine& Bake(float seconds) {
        CookAreaMachine* machine = Kitchen().GetEmptyMachine(E_MergeType::Food);
        machine->GetCookModule()->TryRunCookProcess(machine, TableManager::Merge->Find(70101), seconds);
        return *machine;
    }
};

TEST_F(SeasonKitchenTest, TheCookTimePopupBelongsToTheMachineItWasLastOpenedFor) {
    const CookAreaMachine& quick = Bake(4);
    const CookAreaMachine& slow = Bake(1000);
    TapAt(quick.GetPos());
    Run("await UI_Popup_Season_Continue\ntap UI_Popup_Season_Continue/Close\nawait-no UI_Popup_Season_Continue");
    TapAt(slow.GetPos());
    game->Await([&] { return quick.CookLevel == E_CookLevel::Cook; }, "the first dish");
    Goods().AddGoods(E_Item::Gem, 100);
    Run("wait 1\ntap ForGems/Pay\nawait-no UI_Popup_Season_Continue");
    EXPECT_EQ(slow.CookLevel, E_CookLevel::Cook);
}

TEST_F(SeasonKitchenTest, ADraggedDishReturnsToItsMachineAlsoAcrossAReset) {
    CookAreaMachine& machine = Bake(0);
    const Handle<Node> dish = machine.InputTr();
    const Vec2 home = dish->Position();
    const Vec2 away = Camera::WorldToScreenPoint(home + Vec2{4, -4});
    game->Press(Camera::WorldToScreenPoint(home));
    game->MoveTo(away);
    game->Wait(0.3f);
    EXPECT_GT(Distance(dish->Position(), home), 4);
    game->Release();
    game->Wait(0.5f);
    EXPECT_LT(Distance(dish->Position(), home), 0.01f);

    machine.Input_OnDragStart(true);
    Kitchen().OnReset();
    EXPECT_TRUE(dish->IsWithin(Kitchen().GetNode()));
}

}  // namespace
