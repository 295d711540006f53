/*
 * Turns board pictures into units and units back into pictures, so that tests can compare whole
 * boards as short strings. A stage is started first, then a picture is laid, the test acts, and
 * the board is read back or checked for rest. The board is looked up through the current scene on
 * each call, so it is also right after a stage is entered again.
 */
#include "tests/game/board/BoardTest.h"

#include "data/tables/StageRecords.h"
#include "engine/core/Strings.h"
#include "engine/scene/Camera.h"
#include "game/board/GameField.h"
#include "game/stage/GameData.h"
#include "game/stage/GameScene.h"
#include "tests/playtest/StagePlayer.h"

namespace {

char LetterOf(const MergeUnit* unit) {
    if (!unit) return '.';
    const Table_Merge_Data& data = *unit->MergeData();
    if (data.Type == E_MergeType::Coin) return '$';
    const bool isFood = data.Type == E_MergeType::Food;
    if (data.Level == 0) return isFood ? 'F' : 'D';
    // Food of level 3 gives '1' + 3 - 1 = '3', and a drink of level 2 gives 'b'.
    return static_cast<char>((isFood ? '1' : 'a') + data.Level - 1);
}

}  // namespace

void BoardTest::StartStage(int stageIndex) {
    // Set before the start, so that the game comes up with it.
    options.settings.skipTutorial = true;
    Start();
    EnterStage(stageIndex);
}

void BoardTest::EnterStage(int stageIndex) {
    StagePlayer(*game).Enter(stageIndex);
    game->Await([] { return GameScene::Inst->GameState() == E_GameState::RUN; }, "the stage to run");
}

MergeBoard& BoardTest::Board() {
    return *GameScene::Inst->Field->Merge();
}

void BoardTest::Lay(std::string_view picture) {
    Board().IterateMergeBoard([](MergeUnit* unit) {
        unit->Kill();
        return false;
    });
    const GameData& data = *GameScene::Inst->Data;
    // An empty part is an empty row: "1//1" fills rows 0 and 2.
    const std::vector<std::string_view> rows = Split(picture, '/');
    for (int y = 0; y < std::ssize(rows); ++y) {
        for (int x = 0; x < std::ssize(rows[y]); ++x) {
            const char letter = rows[y][x];
            if (letter == 'F' || letter == 'D') {
                Board().PutSpawnerUnit(x, y, letter == 'F' ? E_MergeType::Food : E_MergeType::Drink);
            } else if (letter != '.') {
                const auto* unit = letter >= 'a' ? data.GetUnitData(E_MergeType::Drink, letter - 'a' + 1)
                                                 : data.GetUnitData(E_MergeType::Food, letter - '0');
                Board().PutNewUnit(unit, x, y, E_CookLevel::Merge);
            }
        }
    }
    Board().Effect_MergeInduce.Run(false);
}

std::string BoardTest::Picture() {
    std::string picture;
    for (int y = 0; y < Board().COUNT_Y(); ++y) {
        for (int x = 0; x < Board().COUNT_X(); ++x) picture += LetterOf(Board().GetUnit(x, y));
        // In an empty first row nothing is found, and npos + 1 wraps to 0, which erases it all. In
        // later rows the '/' before them stops the search.
        picture.erase(picture.find_last_not_of('.') + 1);
        picture += '/';
    }
    return picture.erase(picture.find_last_not_of('/') + 1);
}

std::string BoardTest::LitCells() {
    std::string cells;
    Board().Searcher.SearchInOrder([&](MergeUnit*, int x, int y) {
        if (Board().GetCell(x, y)->IsSelected()) cells += fmt::format("{}{},{}", cells.empty() ? "" : " ", x, y);
        return false;
    });
    return cells;
}

Vec2 BoardTest::At(int x, int y) {
    return Camera::WorldToScreenPoint(Board().GetNode()->Position() + Board().GetCellLocalPos(x, y));
}

void BoardTest::ExpectSettled() {
    game->Wait(0.6f);
    // Going through the nodes instead of the grid also finds a unit that has lost its cell or
    // shares it with another.
    for (MergeUnit* unit : Board().GetNode()->GetComponentsInChildren<MergeUnit>()) {
        const auto [x, y] = unit->Index;
        SCOPED_TRACE(fmt::format("the unit of {},{} in {}", x, y, Picture()));
        EXPECT_EQ(Board().GetUnit(x, y), unit);
        EXPECT_EQ(unit->UnitState(), MergeUnit::E_UnitState::Wait);
        const auto& hint = Board().Effect_MergeInduce.RunningCombi();
        // The hinted pair is excused from the position check only.
        if (hint && hint->Contains(x, y)) continue;
        EXPECT_LT(Distance(Camera::WorldToScreenPoint(unit->GetMovePos()), At(x, y)), 0.5f);
    }
    // The other way round: no cell may hold a unit that has been switched off.
    Board().IterateMergeBoard([](MergeUnit* unit) {
        EXPECT_TRUE(unit->IsActiveSelf());
        return false;
    });
    EXPECT_EQ(LitCells(), "");
}
