// Remote values and measurement.

#include "services/Vaz_Cloud.h"

#include <set>

#include "app/ManagerRoot.h"
#include "services/Vaz_Log.h"
#include "tests/services/ServiceTest.h"

namespace {

using Vaz_CloudTest = ServiceTest;

// The output is overwritten even when reading fails: it starts at 5 and ends as 0 for text that is
// no number and as -1 for a missing key. "12x" is refused whole and not read as 12, and
// 99999999999 is beyond the int limit of 2147483647.
TEST_F(Vaz_CloudTest, RemoteValuesAreReadWhole) {
    server.Write(LocalServer::REMOTE_CONFIG_FILE,
                 R"({"a": "12", "b": 7, "c": "12x", "d": "99999999999", "e": "tRUE", "f": "False"})");
    Start();
    const std::tuple<const char*, bool, int> cases[] = {
        {"a", true, 12}, {"b", true, 7}, {"c", false, 0}, {"d", false, 0}, {"absent", false, -1}};
    for (const auto& [key, isRead, expected] : cases) {
        int value = 5;
        EXPECT_EQ(Vaz_Cloud::Inst->TryGetRemoteValueInt(key, value), isRead) << key;
        EXPECT_EQ(value, expected) << key;
    }
    bool flag = false;
    EXPECT_TRUE(Vaz_Cloud::Inst->TryGetRemoteValueBool("e", flag) && flag);
    EXPECT_TRUE(Vaz_Cloud::Inst->TryGetRemoteValueBool("f", flag) && !flag);
    // "12" is a valid int but not a bool; only the words true and false count, in any case.
    EXPECT_FALSE(Vaz_Cloud::Inst->TryGetRemoteValueBool("a", flag));
}

TEST_F(Vaz_CloudTest, StartUpOutlastsEveryFaultOfTheCloud) {
    server.Write(LocalServer::REMOTE_CONFIG_FILE, R"({"key": "value"})");
    options.settings.firstScene = "EmptyScene";
    for (const char* faults :
         {R"({"cloud.check": "hang"})", R"({"remote.fetch": "cancel"})", R"({"remote.activate": "hang"})",
          R"({"remote.fetch": "hang", "storage.get": "hang"})", R"({"reachability": "None"})"}) {
        server.Write(LocalServer::FAULTS_FILE, faults);
        // Replaces the previous game without going through Start, so each fault meets a fresh
        // start-up with its own limit on the wait.
        game.emplace(options);
        game->Await([] { return ManagerRoot::IsLoaded; }, faults, 31);
        std::string text;
        // The value is on the server, but it must not be readable unless it was both fetched and
        // activated.
        EXPECT_FALSE(Vaz_Cloud::Inst->TryGetRemoteValueStr("key", text)) << faults;
    }
}

TEST_F(Vaz_CloudTest, AHigherRequiredVersionStopsTheGame) {
    Start();
    // The same version and text that is no version let the game run; only the higher 1.0.1 brings
    // up the popup.
    for (const auto& [version, expectation] :
         {std::pair{"1.0.0", "expect-no"}, {"abc", "expect-no"}, {"1.0.1", "await"}}) {
        // Set before the restart because the version is checked at start-up.
        Run(fmt::format("remote Game_Version_Update_AOS {}", version));
        Restart();
        Run(fmt::format("wait 1\n{} UI_Popup_Common_VerUpdate", expectation));
    }
}

TEST_F(Vaz_CloudTest, OnceOnlyEventsStaySentAfterARestart) {
    options.settings.attributionIds = {{"shop_8001", "vip001"}, {"shop_8002", "vip002"}};
    for (const int shopRow : {8001, 8002}) {
        Restart();
        Vaz_Log::Inst->SetShopLog(shopRow);
        // Logged in both rounds but recorded once: the second round runs after a restart, so the
        // mark that it was sent must outlive the game.
        Vaz_Log::Inst->AttributionLog("level", "lvl002");
    }
    // Two purchases, yet m_buy_vip is sent only for the first.
    Run("expect-events 1 m_buy_vip UID=null");
    EXPECT_EQ(Attributed(), (Texts{"vip001", "lvl002", "vip002"}));
}

TEST_F(Vaz_CloudTest, PurchasesShareOrLackIdentifiers) {
    Start();
    for (int row = 5000; row < 9500; ++row) Vaz_Log::Inst->SetShopLog(row);
    Texts sent = Attributed();
    // Of the 4500 rows tried, 46 leave a record. With 44 different identifiers among them, some
    // rows must share one.
    EXPECT_EQ(sent.size(), 46u);
    EXPECT_EQ(std::set(sent.begin(), sent.end()).size(), 44u);

    // Clears the earlier records so that the next check sees only the calls below, of which three
    // out of five leave one.
    Files::Delete(server / LocalServer::ATTRIBUTION_FILE);
    Vaz_Log::Inst->SimplePackageLog(E_Item::Coin);
    for (const int item : {41003, 42002, 42004, 506701}) Vaz_Log::Inst->SimplePackageLog(item);
    const auto id = Vaz_Log::AttributionId;
    EXPECT_EQ(Attributed(), (Texts{id("buy_heart"), id("buy_energy"), id("item_506701")}));
}

TEST_F(Vaz_CloudTest, WithoutTheCloudEventsAreDropped) {
    server.Write(LocalServer::FAULTS_FILE, R"({"cloud.check": "fail"})");
    Start();
    Vaz_Log::Inst->Log_Cloud("lost", false);
    // The event is dropped, and the caller is not disturbed by it.
    Run("expect-events 0 lost");
}

}  // namespace
