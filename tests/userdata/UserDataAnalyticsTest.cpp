/*
 * Checks which events user data changes send out, by reading the files in which the local server
 * records analytics and attribution.
 */
#include <algorithm>

#include "data/tables/Records.h"
#include "engine/platform/Files.h"
#include "services/local/LocalServer.h"
#include "tests/support/GameTest.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"
#include "userdata/UserData_Season.h"

namespace {

using UserDataAnalyticsTest = GameTest;

std::string Recorded(const char* file) {
    // A file not yet written reads as empty text, so a test can compare before and after.
    return Files::Read(LocalServer::Folder() / file).value_or("");
}

TEST_F(UserDataAnalyticsTest, AGemPurchaseIsReportedWithTheRunningTotal) {
    Start();
    const Table_Shop_Data product{.Index = 77, .Category = E_Shop_Category::Boost, .BuyValue = 4};
    UserData_Goods& goods = *UserDataManager::Inst->Goods;
    goods.AddGoods(E_Item::Gem, 8);
    // Two purchases of 4 gems must be reported with a total of 8, not 4 again.
    for (int purchase = 0; purchase < 2; ++purchase) goods.MinusGoods(E_Item::Gem, 4, {}, &product);

    const std::string events = Recorded(LocalServer::ANALYTICS_FILE);
    EXPECT_TRUE(events.find(R"("a_count":"8","skip":"False","idx":"77","type":"Boost")") != events.npos) << events;
}

TEST_F(UserDataAnalyticsTest, RecipeLevelsAreAllReportedAndSomeAttributedOnce) {
    Start();
    UserData_Season& season = *UserDataManager::Inst->Season;
    const std::string before = Recorded(LocalServer::ATTRIBUTION_FILE);
    // The reset lets the second round add the same levels again. The attribution file may still
    // grow by only two lines over both rounds. Lines written during startup are cut off by the
    // earlier length.
    for (int round = 0; round < 2; ++round) {
        for (int level : {1, 2, 17, 18}) season.TryAddRecipeLevel(level);
        season.ResetAll();
    }
    EXPECT_NE(Recorded(LocalServer::ANALYTICS_FILE).find("m_18_bread_level"), std::string::npos);
    EXPECT_EQ(std::ranges::count(Recorded(LocalServer::ATTRIBUTION_FILE).substr(before.size()), '\n'), 2);
}

}  // namespace
