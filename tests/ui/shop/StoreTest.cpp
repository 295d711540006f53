/*
 * Drives the shop screen with scripted taps and then reads the player's gems, coins and purchase
 * history to see what was really granted. Two tests go below the screen: one feeds handmade rows
 * to the catalog, the other calls the purchase functions directly with a table row. The remaining
 * tests open the shop before they tap, because their targets exist on that screen.
 */
#include "data/DefineUtil.h"
#include "data/TableUtil.h"
#include "tests/ui/shop/ShopFixture.h"
#include "ui/shop/purchase/PackageReciveManager.h"
#include "ui/shop/purchase/UIExtension_Shop.h"
#include "ui/shop/store/ShopCatalog.h"
#include "userdata/UserData_Bank.h"
#include "userdata/UserData_Costume.h"

namespace {

class StoreTest : public ShopFixture {
protected:
    void OpenShop() { Run("open Main UI_Base_Main_Shop"); }
    void ReopenShop() { Run("tap Close\nawait-no UI_Base_Main_Shop\nopen Main UI_Base_Main_Shop"); }
};

TEST(ShopCatalogTest, ListsWhatThePlayerMayHaveWithTheVipSectionFirst) {
    using enum E_Shop_SubCategory;
    const auto row = [](int index, E_Shop_SubCategory section, std::vector<int> tiers, bool isEnabled = true) {
        return Table_Shop_Data{.Index = index,
                               .Category = E_Shop_Category::Package,
                               .SubCategory = section,
                               .TierGroup = std::move(tiers),
                               .IsEnabled = isEnabled};
    };
    // Row 6 is disabled. Rows 4 and 5 both carry tiers 1 and 2, but row 4 has 2 in front and is
    // listed while row 5 is not, so tier order matters. Sections stay together, which puts coin
    // row 4 ahead of gem row 2.
    const std::deque rows{row(1, Coin, {}),     row(2, Gem, {0}),    row(3, VIP, {2}),
                          row(4, Coin, {2, 1}), row(5, Gem, {1, 2}), row(6, Gem, {}, false)};

    std::vector<int> listed;
    for (const Table_Shop_Data* product :
         ShopCatalog(rows, E_LanguageGroup::NicheTarget).Of(E_Shop_Category::Package)) {
        listed.push_back(product->Index);
    }
    EXPECT_EQ(listed, (std::vector{3, 1, 4, 2}));
}

TEST_F(StoreTest, OnlyTheManagersGrantGivesCostumesAndKeepsThePackageHistory) {
    constexpr int COSTUME = 505701;
    const Table_Shop_Data* bundle = TableManager::Shop->Require(9401);
    // The 7 extra gems cover the first call, whose price is passed as 7. What is left is exactly
    // one BuyValue.
    GiveGems(bundle->BuyValue + 7);

    UIExtension_Shop::OnClickShopButton(bundle, 7, nullptr);
    EXPECT_EQ(Gems(), bundle->BuyValue);
    EXPECT_EQ(Coins(), 1000);
    EXPECT_FALSE(User().Costume->IsPurchasedCostume(COSTUME));
    EXPECT_FALSE(User().Shop->HasPackageHistory(COSTUME));

    int completions = 0;
    // The first pass spends the last gems and reports completion. The second finds 0 gems, so it
    // must neither grant another 1000 coins nor call back.
    for (int i = 0; i < 2; ++i) PackageReciveManager::Inst->OnPurchaseProcess(bundle, nullptr, [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Coins(), 2000);
    EXPECT_TRUE(User().Costume->IsPurchasedCostume(COSTUME));
    EXPECT_TRUE(User().Shop->HasPackageHistory(COSTUME));
}

TEST_F(StoreTest, ACoinRowIsSoldOnlyForAsLongAsTheGemsLast) {
    GiveGems(40);
    OpenShop();
    Run("wheel MoneyPage -30\nwait 1");
    // From 40 gems the taps take 30 and bring 500 coins. The 10 left do not pay for another
    // purchase, so the toast appears.
    Hammer("Coins/Buy");
    EXPECT_EQ(Gems(), 10);
    EXPECT_EQ(Coins(), 500);
    Run("expect UI_Common_ToastMessage Not enough gems.");
}

TEST_F(StoreTest, AFreeRowStopsAtItsLimitUntilTheNextDay) {
    SkipAds();
    OpenShop();
    Hammer("Free/Buy");
    // Three claims of 5 gems each, however many taps were sent.
    EXPECT_EQ(Gems(), 15);
    EXPECT_FALSE(IsGreen("Free/Buy"));
    Run("expect Free/Count 3/3");

    NextDay();
    ReopenShop();
    Run("expect Free/Count 0/3");
    EXPECT_TRUE(IsGreen("Free/Buy"));
}

TEST_F(StoreTest, TheGiftOfTheDayGrantsOnlyItsPickAlsoWhenTheShopHasGone) {
    OpenShop();
    Run("tap BoostTab\ntap Gift/Buy");
    WatchAdWhileTheScreensGo();

    // The pick is read after the claim, so it must come out the same for the whole day. Comparing
    // pointers works because both lists refer to the same table rows.
    const Table_Package_Data* pick = TableUtil::GetRandomShopPackages(5001).at(0);
    for (const Table_Package_Data* package : TableUtil::GetShopPackages(5001)) {
        EXPECT_EQ(User().Shop->HasPackageHistory(package->ItemId), package == pick);
    }
    EXPECT_EQ(User().Shop->GetLimitedHistoryCount(5001), 1);
}

TEST_F(StoreTest, ASoldOutBundleLeavesForGoodAndADoubleTapDoesNotBuyTheNext) {
    OpenShop();
    Run("tap PackageTab");
    // Once sold, the row disappears and the next one may move under the pointer, so further taps
    // must not buy that one.
    Hammer("Bundle[1]/Buy");
    EXPECT_TRUE(User().Shop->HassPurshaseHistory(ConfigData::PackageRemoveAds1));
    EXPECT_FALSE(User().Shop->HassPurshaseHistory(ConfigData::PackageRemoveAds2));

    // Rebuilding the screen shows that the bundle stays away because of the saved history.
    UIManager::Inst->DestroyAllUI();
    game->Step(2);
    OpenShop();
    Run("tap PackageTab");
    EXPECT_EQ(Target::FindAll("Bundle").size(), 6u);
}

TEST_F(StoreTest, TheVipRowReplacesAdRemovalAndGivesOneRewardADay) {
    OpenShop();
    Run("tap PackageTab\ntap Bundle/Buy\nawait Join\ntap Join\nawait-no Join\nwait 0.5\nexpect-events 1 "
        "m_buy_ultravip");
    EXPECT_EQ(Gems(), 300);
    EXPECT_EQ(Target::FindAll("Bundle").size(), 5u);

    // The purchase gave 300 gems. The same button now pays 10 once a day: 310 today, and 325
    // tomorrow after the 5 from the free row.
    Hammer("Bundle/Buy");
    EXPECT_EQ(Gems(), 310);
    EXPECT_FALSE(IsGreen("Bundle/Buy"));

    Run("tap MoneyTab\ntap Free/Buy");
    EXPECT_EQ(Gems(), 315);
    EXPECT_EQ(User().Bank->GetADBankSaveAmount(), 1);

    NextDay();
    Run("tap PackageTab\ntap Bundle/Buy");
    EXPECT_EQ(Gems(), 325);
}

TEST_F(StoreTest, TheGemSaleCountsDownWithItsHoursAndEndsByItself) {
    // 3930 seconds is 01:05:30. Two seconds later the title is in the 01:05:2x range, so the last
    // digit is left open. After 3920 seconds away less than 10 remain, which the 12 second wait
    // covers.
    User().Goods->SetUnlimitedItem(DefineUtil::ITEMID_GEMDISCOUNT, 65 * 60 + 30);
    OpenShop();
    Run("wait 2\nexpect Gems/Amount x60\nexpect Gems/Sale");
    EXPECT_TRUE(Shows("SaleTitle", "01:05:2"));
    Run("away 3920\nwait 1\nexpect SaleTitle\nawait GemTitle 12\nexpect Gems/Amount x40\nexpect-no Gems/Sale");
}

}  // namespace
