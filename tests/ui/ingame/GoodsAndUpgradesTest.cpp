/*
 * Sells hearts, energy and upgrades through their popups and checks what is shown, charged and
 * refused. Where a test needs its own prices, locks or waiting times, it writes them into the
 * loaded tables; it also sets the amounts held, then taps through the popup and compares its texts
 * and the user data. Table changes come before the popup is opened, so that it is filled with the
 * new values.
 */
#include "app/TimeManager.h"
#include "tests/ui/ingame/InGameTest.h"
#include "ui/ingame/goods/UIPopup_GoodsInfo.h"
#include "userdata/UserData_Stage.h"
#include "userdata/UserData_Upgrade.h"

namespace {

class GoodsPopupTest : public InGameTest {
protected:
    void Open(E_Item kind) {
        UIPopup_GoodsInfo::Show(kind);
        Run("await UI_Popup_Common_Goods");
    }
};

TEST_F(GoodsPopupTest, TheAmountFollowsRegenerationUntilPlayReplacesTheOffers) {
    // Ten seconds a heart: the fourth is there after 11, and the fifth, which makes them full,
    // after 21, when the offers to refill give way to Play.
    Edit(TableManager::Config_Setting).HeartChargeTime = 10;
    Hold(E_Item::Heart, 3);
    TimeManager::Inst->CheckEnoughGoods(E_Item::Heart);
    Open(E_Item::Heart);
    Run("expect Amount 3\n expect NextUnit\n expect-no Play\n wait 11\n expect Amount 4");
    Run("wait 10\n expect Amount 5\n expect-no NextUnit\n expect-no Refill\n expect-no Free");
    Run("tap Play\n await UI_Popup_Game_Enter");
}

TEST_F(GoodsPopupTest, FreeHeartsEndAtTheDailyLimit) {
    const int limit = TableManager::Config_Setting->MaxHeart;
    // One pass more than the limit: the last finds the offer used up, taps it and leaves before an
    // ad.
    for (int taken = 0; taken <= limit; ++taken) {
        Hold(E_Item::Heart, 0);
        Open(E_Item::Heart);
        ExpectText("Free/Price", fmt::format("{}/{}", taken, limit));
        Run("tap Free");
        if (taken == limit) break;
        WatchAd();
        EXPECT_GT(Goods().GetGoods(E_Item::Heart), 0);
    }
    Run("wait 1\n expect-no UI_Popup_Common_TempAD");
}

TEST_F(GoodsPopupTest, EachEnergyRefillOfADayCostsTwiceTheLast) {
    const int base = TableManager::Shop->Find(8303)->BuyValue;
    // Enough for 1 + 2 + 4 times the base and no more. With a base of 10, 70 gems go to 60, 40 and
    // 0, and the fourth refill at 80 is refused.
    Hold(E_Item::Gem, 7 * base);
    for (const int factor : {1, 2, 4, 8}) {
        Hold(E_Item::Energy, 0);
        Open(E_Item::Energy);
        ExpectText("Refill/Price", factor * base);
        DoubleTap("Refill");
        game->Wait(0.5f);
        EXPECT_EQ(Goods().GetGoods(E_Item::Energy) > 0, factor < 8);
    }
    EXPECT_EQ(Goods().GetGoods(E_Item::Gem), 0);
}

class UpgradePopupTest : public InGameTest {
protected:
    static constexpr int THEME = 201;

    // Leaves only the groups of one type on offer, at no price, and gives this theme's levels of it.
    static std::vector<Table_Upgrade_Data*> OfferOnly(E_BuffType type) {
        std::vector<Table_Upgrade_Data*> levels;
        for (const Table_Upgrade_Data& row : TableManager::Upgrade->Rows()) {
            // The edits change the loaded table itself, other themes included. With prices and
            // stages at zero, a test sets just the ones it is about.
            Table_Upgrade_Data& level = Edit(&row);
            level.isEnabled = level.Type == type;
            level.ConStage = level.CoinPrice = level.GemPrice = 0;
            if (level.isEnabled && level.Theme == THEME) levels.push_back(&level);
        }
        return levels;
    }

    void Open(int theme = THEME) { Run(fmt::format("open Game UI_Popup_Upgrade ThemeIndex={}", theme)); }
    void Close() { Run("tap Close\n await-no UI_Popup_Upgrade"); }

    static int Level(const Table_Upgrade_Data* row) {
        return UserDataManager::Inst->Upgrade->GetUpgradeLv(row->Theme, row->Group);
    }
};

TEST_F(UpgradePopupTest, ARowChargesBothPricesOrNeitherAndStopsAtItsLockAndItsLastLevel) {
    const auto levels = OfferOnly(E_BuffType::AddFoodTool);
    ASSERT_EQ(levels.size(), 3u);
    // A row holds the price and stage for reaching its level, so levels[2] is about the step from
    // 1 to 2, and the first purchase is free.
    levels[2]->CoinPrice = 100;
    levels[2]->GemPrice = 5;
    levels[2]->ConStage = 10;
    UserDataManager::Inst->Stage->SaveStageByIndex(20109);
    Hold(E_Item::Coin, 100);
    // One gem short, so the 100 coins must stay as well: the sum is 104 until both prices can be
    // paid.
    Hold(E_Item::Gem, 4);

    Open();
    Run("expect-no Upgrade[1]\n expect-no Prices\n tap Buy");
    Run("expect Buy LOCK\n expect Lock Lv.10\n tap Buy\n expect Star1/On\n expect-no Star2/On\n expect-no Star3/Base");
    EXPECT_EQ(Level(levels[0]), 1);
    EXPECT_EQ(Goods().GetGoods(E_Item::Coin) + Goods().GetGoods(E_Item::Gem), 104);

    Close();
    // Stage 20110 meets a ConStage of 10, where 20109 did not.
    UserDataManager::Inst->Stage->SaveStageByIndex(20110);
    Open();
    Run("expect Coins 100\n expect Gems 5\n tap Buy");
    EXPECT_EQ(Level(levels[0]), 1);
    Hold(E_Item::Gem, 5);
    Run("tap Buy\n expect Buy MAX\n expect-no Prices\n expect-no Before\n tap Buy");
    EXPECT_EQ(Level(levels[0]), 2);
    EXPECT_EQ(Goods().GetGoods(E_Item::Coin) + Goods().GetGoods(E_Item::Gem), 0);
}

TEST_F(UpgradePopupTest, AReusedRowShowsAndSellsWhatBelongsToItsNewTheme) {
    const auto levels = OfferOnly(E_BuffType::RateFoodUnit);
    levels[1]->ConStage = 999;
    // Another theme first, so that the row shown for THEME below has been in use and must change
    // its icon, its lock and what it sells.
    Open(202);
    Run("expect AfterFull [Icon_Unit_Merge/10212]");
    Close();

    Open();
    Run("expect Buy LOCK\n expect AfterFull [Icon_Unit_Merge/10112]");
    Close();
    levels[1]->ConStage = 0;
    Open();
    Run("tap Buy");
    EXPECT_EQ(Level(levels[0]), 1);
}

}  // namespace
