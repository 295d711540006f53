/*
 * Sets up the user data tests: it installs small made-up tables, creates the managers that hold
 * the saved data, and gives access to the store and the clock. Restart imitates closing and
 * reopening the game by replacing the engine while keeping its folder on disk and the time. The
 * order is fixed: tables and clock must be ready before the managers load.
 */
#include "tests/userdata/UserDataTest.h"

#include "app/PlayerPrefsManager.h"
#include "app/TimeManager.h"
#include "engine/platform/Clock.h"

namespace {

// The expected numbers in the tests are worked out from these rows, so changing one can break
// several of them. Some oddities are deliberate: stages are not listed in the order of their
// numbers, one food tool level is worth less than its base, two level-clear offers share a
// condition, and season 701 has a start greater than its end.
const std::vector<TestTables::Sheet> SHEETS = {
    {"Config_Setting", R"(Field,Value
        MaxHeart,5
        MonthlyPassMaxHeart,8
        HeartChargeTime,600
        MaxEnergy,50
        SeasonPassMaxEnergy,80
        EnergyChargeTime,60
        SeasonDefaultStorage,2
        RouletteAd,3
        PiggyBankEnableBuyGem,20
        PiggyBankMaxGem,30
        AdBankEnableReward,2
        AdBankMaxReward,4
        CustomerTipCoinMax,5)"},
    {"Item", R"(Index,Type,FeeType,QntType
        41001,Heart,Free,Count
        41003,Heart,Time,Unlimit
        42001,Energy,Free,Count
        43001,Coin,None,Count
        44001,Gem,Free,Count
        44002,Gem,Pay,Count
        44004,Item,Time,Unlimit
        45001,Boost,Free,Count
        46000,Item,None,Count
        46001,Item,None,Count
        46002,Item,None,Count)"},
    {"Package", R"(Index,GroupId,ItemId,ItemValue
        1,900,44001,2
        2,900,44002,3)"},
    {"Theme", R"(Index,Theme,Type,TermStart,TermEnd
        200,200,Tutorial,0,0
        201,201,Main,0,0
        202,202,Main,0,0
        701,701,Season,1201,228
        702,702,Season,301,331)"},
    {"Stage", R"(Index,Theme,StageNo
        20001,200,1
        20102,201,3
        20101,201,2
        20201,202,4)"},
    {"TutorialCtrl", "Index,Contents,TutorialGroup,Stage \n 1,Upgrade,1,2"},
    {"ForbiddenWord", "Index,Text \n 1,admin"},
    {"Upgrade", R"(Index,Theme,Group,Sort,Type,Value1,ConStage,CoinPrice,isEnabled
        1,201,7,0,IncreaseFoodPrice,1.5,0,0,1
        2,201,7,1,IncreaseFoodPrice,2,0,200,1
        3,201,7,2,IncreaseFoodPrice,4,0,250,1
        4,201,8,0,AddFoodTool,2,0,0,1
        5,201,8,1,AddFoodTool,1,0,100,1
        6,201,8,2,AddFoodTool,3,3,10,1
        7,201,9,0,AddDrinkTool,6,0,0,1)"},
    {"SeasonPassCtrl", R"(Index,Reward,Item,Condition,ConditionValue
        3,1,46001,Month,3
        4,1,46001,Month,4
        21,1,46002,Theme,201
        22,1,46002,Theme,202
        71,1,46000,Season,701
        72,1,46000,Season,702)"},
    {"SeasonPass", R"(Index,Group,Step,StepQnt,FreeRewardType,FreeRewardId,FreeRewardValue,PaidRewardType,PaidRewardId
        10,1,0,10,Item,43001,1,Package,900
        11,1,1,10,Item,43001,1,Package,900
        12,1,2,10,Item,43001,1,Package,900)"},
    {"SeasonPassMission", R"(Index,Type,Value1
        1,CompleteBread,1
        2,CompleteBread,2
        3,CreateDough,3
        4,CookingFood,3
        5,KeepDough,3)"},
    {"DailyMission", R"(Index,Type,Value1
        1,MissionAllClear,3
        2,GetCoin,10
        3,ThemeUpgrade,1
        4,UseBoost,1)"},
    {"Shop", R"(Index,Category,SubCategory,BuyType,BuyValue,LimitedType,LimitedCount
        1,Money,DailyReward,IAD,0,Daily,2
        2,Money,None,Gem,5,Month,2
        3,Money,None,Gem,5,Count,2)"},
    {"CondPackage", R"(Index,Condition,Value1,Value2,LimiteTime
        1,LevelFail,201,2,3600
        2,LevelClear,1,0,3600
        3,LevelClear,1,0,3600
        4,MonthDate,20,22,0)"},
    {"Costume", R"(Index,Customer,Prefab,BuffIndex,IsDefault
        1,505,plain,0,1
        2,505,chef,1,0
        3,505,skier,2,0)"},
    {"CostumeBuff", R"(Index,GroupIndex,BuffType,BuffValue
        1,1,CustomerTipCoin,3
        2,2,CustomerTipCoin,4)"},
};

template <class T>
void Create() {
    // The instance is set before loading, so code that runs during the load can already find the
    // manager. No frame is stepped afterwards, and the tests rely on the load being finished when
    // this returns.
    T* manager = Node::Create("Manager")->AddComponent<T>();
    manager->SetInstance();
    manager->LoadManagerAsync();
}

}  // namespace

// The tables are installed in the initializer list, ahead of the body, because the managers may
// look up rows while they load.
UserDataTest::UserDataTest() : _tables(SHEETS) {
    CreateManagers();
}

void UserDataTest::CreateManagers() {
    // The user data comes first and the time and preference managers follow. Restart uses the same
    // sequence, so both starts behave alike.
    Create<UserDataManager>();
    Create<TimeManager>();
    Create<PlayerPrefsManager>();
}

void UserDataTest::Restart() {
    // The time is read before the engine and its clock are replaced, and set again before the
    // managers load, since loading may depend on the date.
    const DateTime now = Now();
    // The same home path makes the new engine find what the old one stored. References to user
    // data taken before this point are no longer valid.
    engine.emplace(TestPlatformOptions(home.Path()));
    SetNow(now);
    CreateManagers();
}

Preferences& UserDataTest::Store() {
    // Looked up on each call, so after a restart it refers to the new engine's preferences.
    return Platform::Get().GetPreferences();
}

DateTime UserDataTest::Now() {
    // In UTC, so a local offset set by a test does not change the time that Restart carries over.
    return Platform::Get().GetClock().UtcNow();
}

void UserDataTest::SetNow(DateTime now) {
    Platform::Get().GetClock().Set(now);
}
