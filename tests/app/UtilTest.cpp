/*
 * Checks the shared helpers against small fixed inputs: localized and time texts, weighted picks,
 * arc motion, and files that are saved and then fetched by URL. The texts need a string table and
 * a language in place first. Motion and requests advance only as the test steps the engine.
 */
#include "app/Util.h"

#include <nlohmann/json.hpp>

#include "app/PlayerPrefsManager.h"
#include "engine/platform/Url.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/support/TestTables.h"

namespace {

using UtilTest = EngineTest;
using enum Util::E_TimeUnit;

TEST_F(UtilTest, Texts) {
    // Row 1503 exists with an empty text and gives an empty string, while an index without a row
    // gives an error text.
    const TestTables tables({{"String", R"(Index,String_En
                                           1500,{0} days
                                           1501,{0}d left
                                           1502,{0}h{1}m{2}s
                                           1503,
                                           1506,{0}/{1}-{2}/{3})"}});
    Node::Create("Prefs")->AddComponent<PlayerPrefsManager>()->SetInstance();
    PlayerPrefsManager::Inst->CurrentLanguage = E_Language::En;

    // A larger unit that is not asked for is dropped, not carried over: 3725 seconds are 01:02:05,
    // but 02:05 in minutes and seconds. The localized form skips parts that are zero, so 90001
    // seconds from hours down give "1h 1s"; its last argument limits the number of parts, and -1
    // shows them all. The season text changes from hours to days at exactly 86400 seconds.
    const std::pair<std::string, const char*> cases[] = {
        {Util::GetDes(0), "string index = empty"},
        {Util::GetDes(99999), "string error : 99999"},
        {Util::GetDes(1503), ""},
        {Util::GetDes(1500, static_cast<E_Language>(13)), "empty : 1500"},
        {Util::GetTimeString(3725, {HOUR, MIN, SEC}), "01:02:05"},
        {Util::GetTimeString(3725.9, {MIN, SEC}), "02:05"},
        {Util::GetTimeString(200000, {DAY, HOUR}), "02:07"},
        {Util::GetTimeString(-5, {SEC}), "-05"},
        {Util::GetTimeString(3725, {}), "3725"},
        {Util::GetTimeStringLocalized_Small(90061, DAY, 2), "1d 1h"},
        {Util::GetTimeStringLocalized_Small(90061, DAY, -1), "1d 1h 1m 1s"},
        {Util::GetTimeStringLocalized_Small(90001, HOUR, 2), "1h 1s"},
        {Util::GetTimeStringLocalized_Small(3600, DAY, 2), "1h "},
        {Util::GetTimeStringLocalized_Small(0), ""},
        {Util::GetTimeStringLocalized(93600, DAY, 2), "1 days 2"},
        {Util::GetSeasonTimeString(86399), "23h59m59s"},
        {Util::GetSeasonTimeString(86400), "1d left"},
        {Util::GetSeasonTimeString(-90000), "-1d left"},
        {Util::ConvertToDate(1201, 105), "12/1-1/5"},
        {Util::ConvertToDate(100, 505), "Invalid Date"},
        {Util::GetNormalizedString(0.07f), "7%"},
        {Util::EscapeURL("a b+c&é"), "a%20b%2Bc%26%C3%A9"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST_F(UtilTest, PicksInProportionToTheWeights) {
    std::map<int, int> picks;
    for (int i = 0; i < 4000; ++i) ++picks[Util::GetRandomResult({3, 0, 1})];
    // Weight 3 of 4 makes 3000 of 4000 picks likely. The standard deviation is about 27, so a
    // margin of 150 hardly ever fails by chance.
    EXPECT_NEAR(picks[0], 3000, 150);
    // Indexes 0 and 2 account for every pick, so the one with weight zero was never chosen.
    EXPECT_EQ(picks[0] + picks[2], 4000);
    EXPECT_EQ(Util::GetRandomResult({0, 0}), -1);
    EXPECT_EQ(Util::GetRandomResult({}), -1);
}

TEST_F(UtilTest, AnArcEndsWithItsNode) {
    Node* kept = Node::Create("Kept");
    Node* lost = Node::Create("Lost");
    std::string arrived;
    Util::MoveParabolaVertical(kept, {0, 0}, {0, 4}, 1, -1.5f, [&] { arrived += "kept"; });
    Util::MoveParabolaHorizontal(lost, {0, 0}, {4, 0}, 1, 2, [&] { arrived += "lost"; });
    Step(30);
    // Half way along, each node is at the middle of its straight path, displaced by the full
    // height of its arc: sideways by -1.5 for the vertical path, upwards by 2 for the horizontal
    // one.
    EXPECT_LT(Distance(kept->Position(), {-1.5f, 2}), 0.1f);
    EXPECT_LT(Distance(lost->Position(), {2, 2}), 0.1f);
    // Destroyed in mid-flight, this node must neither be moved again nor report its arrival.
    lost->Destroy();
    Pass(1);
    EXPECT_EQ(arrived, "kept");
}

TEST_F(UtilTest, SavesFilesAndFetchesThem) {
    using Scores = std::vector<int>;
    const std::string folder = home.Path() / "a/b";
    EXPECT_EQ(Util::LoadJsonFile<Scores>(folder, "scores"), Scores());
    EXPECT_THROW(Util::RemoveFilesInDirectory(folder), std::runtime_error);
    Util::SaveJsonFile(folder, "scores", Scores{1, 2});
    Util::SaveTextFile(folder + "/inner", "kept", "x");
    EXPECT_EQ(Util::LoadJsonFile<Scores>(folder, "scores"), Scores({1, 2}));

    const auto fetch = [&] {
        std::string body = "no answer";
        // A failed request hands over a null answer, which has to be told apart from a callback
        // that never ran.
        const auto onComplete = [&](const NetworkRequest* answer) { body = answer ? answer->Body() : "failed"; };
        const Task<> request = Util::IWebRequest(FileUrl(folder + "/scores.json"), onComplete).Start(Life::Endless());
        while (request.IsRunning()) Step();
        return body;
    };
    EXPECT_EQ(fetch(), "[1,2]");
    // Removes the files directly in the folder and leaves its subfolders alone.
    Util::RemoveFilesInDirectory(folder);
    EXPECT_EQ(fetch(), "failed");
    EXPECT_EQ(Util::LoadTextFile(folder + "/inner/kept"), "x");
}

}  // namespace
