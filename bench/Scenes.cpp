#include "bench/Scenes.h"

#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "data/tables/StageRecords.h"
#include "game/board/GameField.h"
#include "game/board/MergeBoard.h"
#include "game/kitchen/CookArea.h"
#include "game/kitchen/SellArea.h"
#include "game/stage/GameData.h"
#include "game/stage/GameScene.h"
#include "tests/playtest/StagePlayer.h"
#include "tests/playtest/Target.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Upgrade.h"

namespace {

constexpr int LEVEL = 96;

}  // namespace

void Scenes::MakeLatePlayer(Playtest& game) {
    game.Run(fmt::format("reach-level {}", LEVEL));
    const int theme = TableUtil::GetStageData(LEVEL)->Theme;
    UserData_Upgrade& upgrades = *UserDataManager::Inst->Upgrade;
    for (const Table_Upgrade_Data& row : TableManager::Upgrade->Rows()) {
        if (row.Theme == theme && row.Sort > 0) upgrades.UpdateUpgrade(theme, row.Group, 1);
    }
    upgrades.OnUpgradeAddApplied(theme);
}

void Scenes::EnterStage(Playtest& game) {
    StagePlayer(game).Enter(TableUtil::GetStageData(LEVEL)->Index);
    game.Await([] { return GameScene::Inst->GameState() == E_GameState::RUN; }, "the stage to start", 20);
}

void Scenes::CrowdStage(Playtest& game) {
    const GameField& field = *GameScene::Inst->Field;
    game.Await([&] { return field.Sell()->GetOrderReadyCount() == SellArea::MAX_CUSTOMER; }, "three customers", 30);

    MergeBoard& board = *field.Merge();
    for (int cell = 0; cell < board.COUNT_X() * board.COUNT_Y(); ++cell)
        board.AddUnitFromSpawner(E_MergeType::Food, {});
    game.Wait(1);
    field.Cook()->IterateCookArea([&](CookAreaMachine* machine) {
        machine->GetCookModule()->TryRunCookProcess(machine, GameScene::Inst->Data->GetUnitData(machine->Type, 1), 60);
        return false;
    });
    game.Wait(1);
}

bool Scenes::DoesLobbyTakeTaps() {
    const std::vector<Node*> start = Target::FindAll("UI_Base_Main_Lobby/Start");
    return !start.empty() && Target::IsReachable(*start.front());
}
