/*
 * Buys or opens the shop's step packages, timed offer, piggy bank, advertisement bank and
 * advertisement gift, and checks that each pays once and only when it may. Popups are opened by
 * command over an empty scene, and the outcome is read from the user data. Coins and gems start at
 * zero, so a balance is exactly what an offer has paid or left over.
 */
#include "app/PlayerPrefsManager.h"
#include "tests/ui/shop/ShopFixture.h"
#include "userdata/UserData_Bank.h"
#include "userdata/UserData_CondPackage.h"

namespace {

class ShopOffersTest : public ShopFixture {
protected:
    // Counts the steps bought from group 1 in the period "2027/03" only.
    static int StepsBought() { return User().Shop->GetStepPackageHistory(1, "2027/03"); }
};

// Every step keeps its button, bought or ahead; only the next one's is green and takes a tap.
TEST_F(ShopOffersTest, StepsSellInOrderAndTheLastOnlyOnce) {
    SkipAds();
    Run("open Main UI_Popup_StepPackage Group=1\ntap Step[1]/Buy");
    EXPECT_EQ(StepsBought(), 0);

    // With two steps bought, only Step[2] is green. Four taps on Step[1] add nothing, and four on
    // Step[2] bring the count to 3, not further.
    for (int step = 0; step < 5; ++step) {
        for (int other = 0; other < 5; ++other)
            EXPECT_EQ(IsGreen(Format("Step[{0}]/Buy", other)), other == step) << step << " bought, " << other;
        if (step > 0) Hammer(Format("Step[{0}]/Buy", step - 1));
        Hammer(Format("Step[{0}]/Buy", step));
        EXPECT_EQ(StepsBought(), step + 1);
    }
    EXPECT_EQ(Gems(), 25);
    Run("expect-no UI_Popup_StepPackage");
}

TEST_F(ShopOffersTest, AStepCountsWhenItsPopupHasGone) {
    Run("open Main UI_Popup_StepPackage Group=1\ntap Step/Buy");
    // The purchase is settled when the advertisement ends, so it must pay and be counted without
    // its popup.
    WatchAdWhileTheScreensGo();
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(StepsBought(), 1);
}

TEST_F(ShopOffersTest, AChainOutsideItsWindowSellsNothingAndCloses) {
    Run("open Main UI_Popup_StepPackage Group=1\ntap Close\nawait-no UI_Popup_StepPackage");
    // Group 2 is out of its window: the popup comes up without a single step and then closes by
    // itself.
    UIManager::Inst->ShowPopupUI("UI_Popup_StepPackage", E_UIDir::Main, {{"Group", 2}});
    Run("expect-no Step\nawait-no UI_Popup_StepPackage 1");
}

TEST_F(ShopOffersTest, AnOfferStartsOnceAndIsNewUntilThePlayerOpensIt) {
    const auto isNew = [] { return PlayerPrefsManager::Inst->GetInt("NewOpen_CondPackage_3") == 1; };
    Run("open Main UI_Popup_CondPackage_3 IsFirstOpen=true\nwait 10");
    EXPECT_TRUE(Shows("Timer", "2h 59m"));
    Run("open Main UI_Popup_CondPackage_3 IsFirstOpen=true");
    // Ten seconds of the three hours have passed by now. A second start would put the time back to
    // about 10800 seconds, above the limit of 10791.
    EXPECT_LT(User().CondPackage->GetUserLeftTime(3), 3 * 3600 - 9);
    EXPECT_TRUE(isNew());

    // Opening without IsFirstOpen counts as the player's own visit and clears the mark.
    Run("open Main UI_Popup_CondPackage_3");
    EXPECT_FALSE(isNew());
    // 60 gems are the exact price of one package, so the four taps can buy it only once.
    GiveGems(60);
    Hammer("Buy");
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Coins(), 1000);
}

TEST_F(ShopOffersTest, ThePiggyBankPaysOutOnceFromItsThreshold) {
    // One gem short of the threshold the bank stays locked and pays nothing; the single gem added
    // later opens it.
    const int threshold = TableManager::Config_Setting->PiggyBankEnableBuyGem;
    User().Bank->AddPiggyBankSaveAmount(threshold - 1);
    Run("open Main UI_Popup_PiggyBank\ntap Locked");
    EXPECT_EQ(Gems(), 0);

    User().Bank->AddPiggyBankSaveAmount(1);
    Run("open Main UI_Popup_PiggyBank");
    Hammer("Open");
    EXPECT_EQ(Gems(), threshold);
    EXPECT_EQ(User().Bank->GetPiggyBankSaveAmount(), 0);
    Run(Format("expect-no UI_Popup_PiggyBank\nexpect text=+{0}", threshold));
}

TEST_F(ShopOffersTest, TheAdBankGivesOneUnlockedReward) {
    // Saves just enough for the first reward: tapping Rare brings up no Receive button, while
    // Default does.
    User().Bank->SetADBankSaveAmount(TableManager::Config_Setting->AdBankEnableReward);
    Run("open Main UI_Popup_ADBank\ntap Open\nawait Undecided\ntap Rare/Choice\nexpect-no Receive\ntap Default/Choice");
    Hammer("Receive");
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(User().Bank->GetADBankSaveAmount(), 0);
    Run("await-no UI_Popup_ADBank 1");
}

TEST_F(ShopOffersTest, TheAdBankFollowsMidnightWhoeverEmptiedIt) {
    User().Bank->SetADBankSaveAmount(TableManager::Config_Setting->AdBankMaxReward);
    // 43230 seconds are twelve hours and thirty seconds, which takes the clock just past midnight.
    // The bank is emptied outside the open popup, which has to notice and start a new day's
    // countdown.
    Run("open Main UI_Popup_ADBank\nexpect Open\naway 43230");
    EXPECT_EQ(User().Bank->GetADBankSaveAmount(), 0);
    Run("wait 1.1\nexpect Locked");
    EXPECT_TRUE(Shows("Timer", "23:59:"));
}

TEST_F(ShopOffersTest, TheAdvertisementGiftArrivesOnce) {
    // Adds up all four kinds of goods, so the gain can be compared with the gift's label whichever
    // kind it is.
    const auto holdings = [] {
        return Coins() + Gems() + User().Goods->GetGoods(E_Item::Heart) + User().Goods->GetGoods(E_Item::Energy);
    };
    const int before = holdings();
    SkipAds();
    Run("open Main UI_Popup_ADReward");
    // The label is read before the taps, while the gift is still on offer.
    const std::string shown = Target::TextsOf(*Target::FindAll("Gift").at(0)).at(0);
    Hammer("Watch");
    EXPECT_EQ(Format("x{0}", holdings() - before), shown);
}

}  // namespace
