/*
 * Brings a playtest into the states worth measuring and lists the scripts that open the game's
 * popups. MakeLatePlayer comes first, then EnterStage, then CrowdStage, which needs the running
 * stage. The four lists pair the name of what opens with the playtest commands that open it. Their
 * entries must run in the order given, since many start in the popup that the one before left
 * open.
 */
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

// One level for all scenes: MakeLatePlayer raises the upgrades of its theme, and EnterStage enters
// its stage.
constexpr int LEVEL = 96;

}  // namespace

void Scenes::MakeLatePlayer(Playtest& game) {
    game.Run(fmt::format("reach-level {}", LEVEL));
    const int theme = TableUtil::GetStageData(LEVEL)->Theme;
    UserData_Upgrade& upgrades = *UserDataManager::Inst->Upgrade;
    for (const Table_Upgrade_Data& row : TableManager::Upgrade->Rows()) {
        // Sort 0 is the level that costs nothing, so it is skipped. Each row above it makes one
        // call: a group with Sort 0 to 4 gets four.
        if (row.Theme == theme && row.Sort > 0) upgrades.UpdateUpgrade(theme, row.Group, 1);
    }
    // Called once, after the loop has been through all the rows of the theme.
    upgrades.OnUpgradeAddApplied(theme);
}

void Scenes::EnterStage(Playtest& game) {
    StagePlayer(game).Enter(TableUtil::GetStageData(LEVEL)->Index);
    // Entering does not yet mean that the stage runs. CrowdStage builds on this wait, because it
    // uses the scene's field at once.
    game.Await([] { return GameScene::Inst->GameState() == E_GameState::RUN; }, "the stage to start", 20);
}

void Scenes::CrowdStage(Playtest& game) {
    const GameField& field = *GameScene::Inst->Field;
    // Nothing here brings the customers; they arrive while the stage runs, so the wait has to step
    // the game until the last place is taken.
    game.Await([&] { return field.Sell()->GetOrderReadyCount() == SellArea::MAX_CUSTOMER; }, "three customers", 30);

    MergeBoard& board = *field.Merge();
    // The loop index only counts. The call takes no cell, so a board of 5 by 4 gets 20 requests
    // for a food unit and none for a drink.
    for (int cell = 0; cell < board.COUNT_X() * board.COUNT_Y(); ++cell)
        board.AddUnitFromSpawner(E_MergeType::Food, {});
    game.Wait(1);
    field.Cook()->IterateCookArea([&](CookAreaMachine* machine) {
        // Starts the machine directly instead of through a script. The unit is looked up by the
        // machine's own type, so a drink machine gets a drink of level 1 and a food machine a
        // dish.
        machine->GetCookModule()->TryRunCookProcess(machine, GameScene::Inst->Data->GetUnitData(machine->Type, 1), 60);
        return false;
    });
    // Steps the game on, so that the cooking is under way when the caller continues.
    game.Wait(1);
}

bool Scenes::DoesLobbyTakeTaps() {
    // Without a lobby the list is empty, and front() must not be called on it. Finding the button
    // is not enough either: it must also be within reach of a tap.
    const std::vector<Node*> start = Target::FindAll("UI_Base_Main_Lobby/Start");
    return !start.empty() && Target::IsReachable(*start.front());
}

// Leads through the missions into the shop. The first entry leaves the mission popup open, because
// the second taps Swap[0] there; the second closes both popups, the upper one first. The last
// entry ends in the shop and has no way back to the lobby.
std::span<const Scenes::Opening> Scenes::ToShop() {
    // Static, because the returned span points into the array after the call has ended. In the
    // scripts, Close carries the name of its popup, since two open popups can both have one.
    static constexpr Opening OPENINGS[] = {
        {"UI_Popup_DailyMission",
         "tap Missions\n"
         "await UI_Popup_DailyMission\n"
         "wait 0.5\n"},
        {"UI_Popup_Common_ChangeMission",
         "tap Swap[0]\n"
         "await UI_Popup_Common_ChangeMission\n"
         "wait 0.5\n"
         "tap UI_Popup_Common_ChangeMission/Close\n"
         "await-no UI_Popup_Common_ChangeMission\n"
         "tap UI_Popup_DailyMission/Close\n"
         "await-no UI_Popup_DailyMission\n"},
        {"UI_Base_Main_Shop",
         "tap Shop\n"
         "await UI_Base_Main_Shop\n"},
    };
    return OPENINGS;
}

// An info or purchase popup opens from the pass or bank popup below it, and the last entry of such
// a group closes the lower one too: ThemePass, its Info and BuyThemePass belong together. Moving
// or dropping one entry of a group can leave a popup open or a later tap without its button.
std::span<const Scenes::Opening> Scenes::LobbyOpenings() {
    // The option popup stays open for Language and Account and is closed after the latter. The
    // fitting room leads through Cell[1] and Equip to the boutique, which stays open until the
    // costume info is done. The theme entry ends on HomeTab, as the entry after it taps Start.
    static constexpr Opening OPENINGS[] = {
        {"UI_Popup_DailyBonus",
         "tap Daily\n"
         "await UI_Popup_DailyBonus\n"
         "wait 0.5\n"
         "tap UI_Popup_DailyBonus/Close\n"
         "await-no UI_Popup_DailyBonus\n"},
        {"UI_Popup_Roulette",
         "tap Roulette\n"
         "await UI_Popup_Roulette\n"
         "wait 0.5\n"
         "tap UI_Popup_Roulette/Close\n"
         "await-no UI_Popup_Roulette\n"},
        {"UI_Popup_ThemePass",
         "tap ThemePass\n"
         "await UI_Popup_ThemePass\n"
         "wait 0.5\n"},
        {"UI_Popup_Info_ThemePass",
         "tap Info\n"
         "await UI_Popup_Info_ThemePass\n"
         "wait 0.5\n"
         "tap UI_Popup_Info_ThemePass/Close\n"
         "await-no UI_Popup_Info_ThemePass\n"},
        {"UI_Popup_BuyThemePass",
         "tap Activate\n"
         "await UI_Popup_BuyThemePass\n"
         "wait 0.5\n"
         "tap UI_Popup_BuyThemePass/Close\n"
         "await-no UI_Popup_BuyThemePass\n"
         "tap UI_Popup_ThemePass/Close\n"
         "await-no UI_Popup_ThemePass\n"},
        {"UI_Popup_MonthlyPass",
         "tap MonthlyPass\n"
         "await UI_Popup_MonthlyPass\n"
         "wait 0.5\n"},
        {"UI_Popup_Info_MonthlyPass",
         "tap Info\n"
         "await UI_Popup_Info_MonthlyPass\n"
         "wait 0.5\n"
         "tap UI_Popup_Info_MonthlyPass/Close\n"
         "await-no UI_Popup_Info_MonthlyPass\n"},
        {"UI_Popup_BuyMonthlyPass",
         "tap Activate\n"
         "await UI_Popup_BuyMonthlyPass\n"
         "wait 0.5\n"
         "tap UI_Popup_BuyMonthlyPass/Close\n"
         "await-no UI_Popup_BuyMonthlyPass\n"
         "tap UI_Popup_MonthlyPass/Close\n"
         "await-no UI_Popup_MonthlyPass\n"},
        {"BankTray",
         "tap Banks\n"
         "await PiggyBank\n"
         "wait 0.5\n"},
        {"UI_Popup_PiggyBank",
         "tap BankTray/PiggyBank\n"
         "await UI_Popup_PiggyBank\n"
         "wait 0.5\n"},
        {"UI_Popup_Info_PiggyBank",
         "tap Info\n"
         "await UI_Popup_Info_PiggyBank\n"
         "wait 0.5\n"
         "tap UI_Popup_Info_PiggyBank/Close\n"
         "await-no UI_Popup_Info_PiggyBank\n"
         "tap UI_Popup_PiggyBank/Close\n"
         "await-no UI_Popup_PiggyBank\n"},
        {"UI_Popup_ADBank",
         "tap Banks\n"
         "await AdBank\n"
         "wait 0.5\n"
         "tap AdBank\n"
         "await UI_Popup_ADBank\n"
         "wait 0.5\n"},
        {"UI_Popup_Info_ADBank",
         "tap Info\n"
         "await UI_Popup_Info_ADBank\n"
         "wait 0.5\n"
         "tap UI_Popup_Info_ADBank/Close\n"
         "await-no UI_Popup_Info_ADBank\n"
         "tap UI_Popup_ADBank/Close\n"
         "await-no UI_Popup_ADBank\n"},
        {"UI_Popup_VipPackage",
         "tap Vip\n"
         "await UI_Popup_VipPackage\n"
         "wait 0.5\n"
         "tap UI_Popup_VipPackage/Close\n"
         "await-no UI_Popup_VipPackage\n"},
        {"UI_Popup_StepPackage",
         "tap Steps1\n"
         "await UI_Popup_StepPackage\n"
         "wait 0.5\n"
         "tap UI_Popup_StepPackage/Close\n"
         "await-no UI_Popup_StepPackage\n"},
        {"UI_Popup_Main_Option",
         "tap Options\n"
         "await UI_Popup_Main_Option\n"
         "wait 0.5\n"},
        {"UI_Popup_Main_Language",
         "tap Language\n"
         "await UI_Popup_Main_Language\n"
         "wait 0.5\n"
         "tap UI_Popup_Main_Language/Close\n"
         "await-no UI_Popup_Main_Language\n"},
        {"UI_Popup_Main_AccountLogin",
         "tap Account\n"
         "await UI_Popup_Main_AccountLogin\n"
         "wait 0.5\n"
         "tap UI_Popup_Main_AccountLogin/Close\n"
         "await-no UI_Popup_Main_AccountLogin\n"
         "tap UI_Popup_Main_Option/Close\n"
         "await-no UI_Popup_Main_Option\n"},
        {"UI_Popup_Common_GameOut",
         "key Escape\n"
         "await UI_Popup_Common_GameOut\n"
         "wait 0.5\n"
         "tap Stay\n"
         "await-no UI_Popup_Common_GameOut\n"},
        {"UI_Base_Main_Costume",
         "tap CostumeTab\n"
         "await FittingRoom\n"
         "wait 1\n"},
        {"UI_Popup_CostumeFittingRoom",
         "tap FittingRoom\n"
         "await UI_Popup_CostumeFittingRoom\n"
         "wait 0.5\n"},
        {"UI_Popup_CostumeFittingRoom_Info",
         "tap UI_Popup_CostumeFittingRoom/Info\n"
         "await UI_Popup_CostumeFittingRoom_Info\n"
         "wait 0.5\n"
         "tap UI_Popup_CostumeFittingRoom_Info/Close\n"
         "await-no UI_Popup_CostumeFittingRoom_Info\n"
         "tap Cell[1]\n"
         "wait 0.5\n"},
        {"UI_Popup_Boutique",
         "tap Equip\n"
         "await UI_Popup_Boutique\n"
         "wait 0.5\n"},
        {"UI_Popup_CostumeInfo",
         "tap Single[1]/Info\n"
         "await UI_Popup_CostumeInfo\n"
         "wait 0.5\n"
         "tap UI_Popup_CostumeInfo/Close\n"
         "await-no UI_Popup_CostumeInfo\n"
         "tap UI_Popup_Boutique/Close\n"
         "await-no UI_Popup_Boutique\n"
         "wait 1\n"},
        {"UI_Base_Main_Theme",
         "tap ThemeTab\n"
         "wait 1\n"
         "tap HomeTab\n"
         "wait 1\n"},
        {"UI_Popup_Game_Enter",
         "tap Start\n"
         "await UI_Popup_Game_Enter\n"
         "wait 0.5\n"},
        {"UI_Popup_Upgrade",
         "tap UI_Popup_Game_Enter/Upgrade\n"
         "await UI_Popup_Upgrade\n"
         "wait 0.5\n"
         "tap UI_Popup_Upgrade/Close\n"
         "await-no UI_Popup_Upgrade\n"
         "tap UI_Popup_Game_Enter/Close\n"
         "await-no UI_Popup_Game_Enter\n"},
    };
    return OPENINGS;
}

// The order matters most for Boost1: the first tap asks for an amount, which Amount2 and Confirm
// settle, and the next tap on the same button brings up the cancel popup instead. Pause stays open
// for Exit in the last entry, which then answers Stay, so the script does not choose to leave the
// stage.
std::span<const Scenes::Opening> Scenes::StageOpenings() {
    // The overlay of the manual boost is closed by a tap on a point of the screen, 375,200, where
    // the other scripts here tap a node by its name.
    static constexpr Opening OPENINGS[] = {
        {"UI_Popup_Game_Menu",
         "tap Menu\n"
         "await UI_Popup_Game_Menu\n"
         "wait 0.5\n"
         "tap UI_Popup_Game_Menu/Close\n"
         "await-no UI_Popup_Game_Menu\n"},
        {"UI_Overlay_Game_ManualBoost",
         "tap Boost3\n"
         "await UI_Overlay_Game_ManualBoost\n"
         "wait 0.5\n"
         "tap 375,200\n"
         "await-no UI_Overlay_Game_ManualBoost\n"},
        {"Amounts",
         "tap Boost1\n"
         "await Amounts\n"
         "wait 0.5\n"
         "tap Amount2\n"
         "tap Confirm\n"
         "await-no Amounts\n"},
        {"UI_Popup_Game_BoostCancel",
         "tap Boost1\n"
         "await UI_Popup_Game_BoostCancel\n"
         "wait 0.5\n"
         "tap UI_Popup_Game_BoostCancel/Close\n"
         "await-no UI_Popup_Game_BoostCancel\n"},
        {"UI_Popup_Game_Pause",
         "tap Pause\n"
         "await UI_Popup_Game_Pause\n"
         "wait 0.5\n"},
        {"Leave",
         "tap UI_Popup_Game_Pause/Exit\n"
         "await Leave\n"
         "wait 0.5\n"
         "tap Stay\n"
         "wait 0.7\n"},
    };
    return OPENINGS;
}

// The first three entries close what they open and so stand alone. The last three form a chain:
// the season pass stays open below its info and purchase popups, and the purchase entry closes it
// at the end.
std::span<const Scenes::Opening> Scenes::SeasonOpenings() {
    // The pass entry visits the mission tab and goes back to the reward tab, so the two popups
    // after it start from there.
    static constexpr Opening OPENINGS[] = {
        {"UI_Popup_Season_Recipe",
         "tap Recipes\n"
         "await UI_Popup_Season_Recipe\n"
         "wait 0.5\n"
         "tap UI_Popup_Season_Recipe/Close\n"
         "await-no UI_Popup_Season_Recipe\n"},
        {"UI_Popup_SeasonUpgrade",
         "tap Controls/Upgrade\n"
         "await UI_Popup_SeasonUpgrade\n"
         "wait 0.5\n"
         "tap UI_Popup_SeasonUpgrade/Close\n"
         "await-no UI_Popup_SeasonUpgrade\n"},
        {"UI_Popup_Inventory",
         "tap Fridge\n"
         "await UI_Popup_Inventory\n"
         "wait 0.5\n"
         "tap UI_Popup_Inventory/Close\n"
         "await-no UI_Popup_Inventory\n"},
        {"UI_Popup_SeasonPass",
         "tap Pass\n"
         "await UI_Popup_SeasonPass\n"
         "wait 0.5\n"
         "tap MissionTab\n"
         "wait 0.5\n"
         "tap RewardTab\n"
         "wait 0.5\n"},
        {"UI_Popup_Info_SeasonPass",
         "tap Info\n"
         "await UI_Popup_Info_SeasonPass\n"
         "wait 0.5\n"
         "tap UI_Popup_Info_SeasonPass/Close\n"
         "await-no UI_Popup_Info_SeasonPass\n"},
        {"UI_Popup_BuySeasonPass",
         "tap Activate\n"
         "await UI_Popup_BuySeasonPass\n"
         "wait 0.5\n"
         "tap UI_Popup_BuySeasonPass/Close\n"
         "await-no UI_Popup_BuySeasonPass\n"
         "tap UI_Popup_SeasonPass/Close\n"
         "await-no UI_Popup_SeasonPass\n"},
    };
    return OPENINGS;
}
