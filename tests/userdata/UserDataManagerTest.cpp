/*
 * Checks how the player's records travel between memory, the local store and the cloud: restoring,
 * damage, odd input, deletion and runs that must not save. One complete sample save is the common
 * input, and most tests apply it, restart and compare the result with the exact stored text. A
 * restore is accepted or refused as a whole, while a damaged local record affects just itself.
 */
#include "app/ManagerRoot.h"
#include "engine/platform/Preferences.h"
#include "tests/userdata/UserDataTest.h"
#include "userdata/UserData_Account.h"
#include "userdata/UserData_Bank.h"
#include "userdata/UserData_Goods.h"
#include "userdata/UserData_Mission.h"
#include "userdata/UserData_Season.h"

namespace {

using UserDataManagerTest = UserDataTest;

// One record under its two names: the key used in the local store and in downloads, and the field
// name used in the cloud document. The text must survive a load and save byte for byte, so the
// samples include escaped quotes, Korean letters, a negative key, fractions of a second and nulls.
struct StoredText {
    std::string key;
    std::string cloudField;
    std::string text;
};

// A save as players hold it. Entries are out of key order on purpose.
const StoredText SAVE[] = {
    {"UserAccount", "userDataAccount",
     R"({"Account":{"IsInit":true,"MainStageLastClear":20101,"TutorialStep":{"3":2,"1":9},"TutorialClear":false,)"
     R"("Nickname":"\"파르페\"","TutorialIndex":0}})"},
    {"UserGoods", "userDataGoods",
     R"({"Goods":{"43001":70,"-1":0},"UnLimitedGoods":{"41003":"2026-03-11T13:00:00.25Z"},"SeasonPass":{"3":2026},)"
     R"("ThemePass":{"201":201},"ChargeEnerge":2})"},
    {"UserUpgrade", "userDataUpgrade", R"({"Upgrade":{"201":{"Theme":201,"Levels":{"8":1,"7":2}}}})"},
    {"Shop", "userDataShop",
     R"({"PurchaseHistory":{"2":1},"PackageHistory":{"46008":1},"PurchaseLimitedHistory":{"2":{"Count":1,)"
     R"("PurchaseTime":"2026-03-05 07:08:09"}},"StepPackage":{"2026/03":{"Step":{"1":2}}}})"},
    {"MonthReward", "userDataMonthReward",
     R"({"FreeRewardCheck":{"10":10},"PremiumeRewardCheck":{},"MissionClearID":1})"},
    {"Timer", "userDataTimer", R"({"Timer":{"HeartTimer":"2026-03-05 07:08:09"},"VisitDay":8,"VisitRewardedDay":2})"},
    {"Mission", "userDataMission",
     R"({"Mission":{"UseBoost":{"time":null,"missioncount":1,"isreward":true},"MissionAllClear":{"time":)"
     R"("2026-03-11 00:00:00","missioncount":0,"isreward":false}},"DailyMissionAdRefreshCnt":1,"RouletteCnt":2})"},
    {"UserSeason", "userDataSeason",
     R"({"Theme":702,"RecipeLevel":2,"MergeCount":4,"RewardReceivedRecipeLevels":[2,1],"CookStatus":{"4000":)"
     R"({"Identifier":4000,"UnitIndex":5,"StartTime":"2026-03-11 11:00:00","AddTime":60}},"BoardStatus":{"2001":)"
     R"({"Identifier":2001,"UnitIndex":6}},"OrderStatus":[{"AreaIndex":1,"CustomerIndex":505,"Elements":[{"Index":5,)"
     R"("Count":1,"Target":2}]}],"RefrigeratorData":{"1":{"PurchasedSlots":1,"Units":{"4":6}}},"SeasonMission":)"
     R"({"KeepDough":{"time":null,"missioncount":1,"isreward":false}},"SeasonMissionCompleteBread":{"time":null,)"
     R"("missioncount":3,"isreward":false},"Achieve":1,"FreeRewardCheck":{"10":10},"PremiumeRewardCheck":{},)"
     R"("MissionCount":0,"MissionClearID":1})"},
    {"UserCostume", "userDataCostume", R"({"Costume":[3,2],"EquipedCostume":{"505":2}})"},
    {"Bank", "userBank",
     R"({"PiggyBank":{"SaveAmount":9},"ADBank":{"SaveAmount":1},"ADBankLastDate":"2026-03-11T00:00:00Z"})"},
    {"ThemeReward", "userThemeReward",
     R"({"FreeRewardCheck":{"201":[11,10]},"PremiumeRewardCheck":{},"MissionClearID":{"201":2}})"},
    {"CondPackage", "userCondPackage",
     R"({"PackageStatus":{"1":{"OpenTime":"0001-01-01T00:00:00","UserCondValue":1}}})"},
};

UserDataTexts Download() {
    UserDataTexts texts;
    // Downloads go by the local key. The cloud field name appears only in what GetCloudSaveData
    // returns.
    for (const StoredText& part : SAVE) texts[part.key] = part.text;
    return texts;
}

TEST_F(UserDataManagerTest, ARestoredSaveIsStoredAndUploadedLetterForLetter) {
    // The boost is absent from the sample, so it would show up in the comparison if restoring
    // merged the records instead of replacing them.
    User().Goods->AddItem(BOOST, 1);
    ASSERT_TRUE(User().ApplyServerData(Download()));
    Restart();

    UserDataTexts document;
    for (const StoredText& part : SAVE) {
        document[part.cloudField] = part.text;
        EXPECT_EQ(Store().GetString(part.key), part.text);
        EXPECT_EQ(User().GetLocalAndServerKeyPair().at(part.key), part.cloudField);
    }
    EXPECT_EQ(User().GetCloudSaveData(), document);
    // The sample's last win is stage 20101 with number 2, so level 3 comes next.
    EXPECT_EQ(User().Account->CurrentLevel(), 3);
}

TEST_F(UserDataManagerTest, OneDamagedCloudFieldLeavesTheLocalSaveAlone) {
    User().Goods->AddItem(COIN, 5);
    const UserDataTexts before = User().GetCloudSaveData();
    for (const StoredText& part : SAVE) {
        UserDataTexts download = Download();
        // Dropping the closing brace spoils one record while the others remain valid. None of
        // those may be applied either.
        download[part.key].pop_back();
        EXPECT_FALSE(User().ApplyServerData(download)) << part.key;
    }
    EXPECT_EQ(User().GetCloudSaveData(), before);
    // The second comparison covers the store, where a partly written restore would surface only on
    // the next start.
    Restart();
    EXPECT_EQ(User().GetCloudSaveData(), before);
}

TEST_F(UserDataManagerTest, AnUnreadableRecordIsSetAsideAndTheOthersLoad) {
    User().ApplyServerData(Download());
    Store().SetString("UserGoods", R"({"Goods":7})");
    Restart();

    // The broken goods record causes a single error, and the bank still loads with its 9 gems.
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(User().Bank->GetPiggyBankSaveAmount(), 9);
    // Adding a coin writes a new goods record over the broken one. After another restart it must
    // load, and the old text must still be there under its own key.
    User().Goods->AddItem(COIN, 1);
    Restart();
    EXPECT_EQ(User().Goods->GetItem(COIN), 1);
    EXPECT_EQ(Store().GetString("UserGoods_Unreadable"), R"({"Goods":7})");
}

TEST_F(UserDataManagerTest, NullAndMissingReadAsNewAndUnknownMembersAreIgnored) {
    const UserDataTexts fresh = User().GetCloudSaveData();
    User().ApplyServerData(Download());
    // The full sample goes in first, so a return to the fresh state shows that old values were
    // really cleared. Records not named here, such as the shop, are reset as well.
    EXPECT_TRUE(User().ApplyServerData({{"UserAccount", R"({"Account":null})"},
                                        {"UserGoods", "null"},
                                        {"Bank", R"({"Vault":[1,{"a":2}]})"},
                                        {"UserSeason", R"({"OrderStatus":null,"BoardStatus":null})"}}));
    EXPECT_EQ(User().GetCloudSaveData(), fresh);
}

TEST_F(UserDataManagerTest, WhatDoesNotFitIsRefusedWhole) {
    User().Goods->AddItem(COIN, 5);
    // The deep nesting sits in an unknown member. Such members are ignored, but their values must
    // still be read, and the depth has to be limited there too.
    const std::string nested = std::string(100000, '[') + std::string(100000, ']');
    // Several numbers are chosen to look harmless after wrapping: 4294967297 would become key 1 in
    // 32 bits, and 2147483648 is one above the largest int. In the goods map the valid first entry
    // must not be kept when the second key is no number.
    for (const std::string& text : std::vector<std::string>{
             "[]", "7", R"({"ChargeEnerge":"1"})", R"({"ChargeEnerge":null})", R"({"ChargeEnerge":1.5})",
             R"({"ChargeEnerge":2147483648})", R"({"ChargeEnerge":18446744073709551615})", R"({"ChargeEnerge":1e999})",
             R"({"Goods":{"1":1,"coin":1}})", R"({"Goods":{"4294967297":1}})", R"({"Goods":[]})",
             R"({"UnLimitedGoods":{"1":"2026-02-30T00:00:00"}})", R"({"a":)" + nested + R"(,"b":1,"c":1})"}) {
        EXPECT_FALSE(User().Goods->Parse(text)) << text.substr(0, 60);
    }
    EXPECT_FALSE(User().Mission->Parse(R"({"Mission":{"Juggle":{}}})"));
    // Still 5, so no refused text left a partial change behind.
    EXPECT_EQ(User().Goods->GetItem(COIN), 5);
}

TEST_F(UserDataManagerTest, DeletingLeavesNothingStored) {
    User().ApplyServerData(Download());
    User().DeleteLocalData();
    // Checked before the restart, since a new start may write records again.
    for (const StoredText& part : SAVE) EXPECT_FALSE(Store().HasKey(part.key)) << part.key;
    EXPECT_TRUE(User().Account->IsFirstAccess());
    Restart();
    EXPECT_FALSE(User().Account->IsFirstAccess());
}

TEST_F(UserDataManagerTest, CopiesAndTheSimulatorNeverTouchTheSave) {
    User().Goods->AddItem(COIN, 5);
    // A copy outside the manager takes in the sample and is then changed. The 5 coins at the end
    // of the test show that neither step reached the store.
    UserData_Goods copy;
    copy.ParseFromDictionary(User().Goods->LocalKey(), Download());
    copy.ChargeEnergy();
    EXPECT_EQ(copy.GetGoods(E_Item::Coin), 70);

    ManagerRoot::IS_SIMULATOR = true;
    // In simulator mode the save is not loaded, hence 0 coins. Adding and deleting must also leave
    // the stored record alone.
    Restart();
    EXPECT_EQ(User().Goods->GetItem(COIN), 0);
    User().Goods->AddItem(COIN, 1);
    User().DeleteLocalData();
    // The flag is static, so it has to be cleared before the last restart, which loads the real
    // save, and for the tests that follow.
    ManagerRoot::IS_SIMULATOR = false;
    Restart();
    EXPECT_EQ(User().Goods->GetItem(COIN), 5);
}

}  // namespace
