// Commands that set up a later save without playing the way to it.

#include "app/ManagerRoot.h"
#include "app/PlayerPrefsManager.h"
#include "data/DefineUtil.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "game/stage/tutorial/TutorialManager.h"
#include "tests/playtest/Command.h"
#include "ui/framework/goods/UserGoodsHandler.h"
#include "ui/lobby/MainScene.h"
#include "ui/lobby/home/UIBase_Main_Lobby.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Account.h"
#include "userdata/UserData_Goods.h"
#include "userdata/UserData_Stage.h"

namespace {

// False as well while no scene exists or one is being replaced, so it can be awaited from the very
// start of the game.
bool IsSceneOpen() {
    const SceneRoot* scene = World::Find<SceneRoot>();
    return scene && scene->IsOpen() && !World::IsSceneChanging();
}

void AwaitStartUp(Playtest& game) {
    game.Await([] { return ManagerRoot::IsLoaded; }, "the game to start");
}

void GoToLobby(Playtest& game, Params arrival) {
    // A move is asked for only once the present scene is open and no other change is under way.
    game.Await(IsSceneOpen, "the scene to open");
    // Taken before the move, because coming from one lobby to another the old one would otherwise
    // pass for the new. The wait below ends only when this handle has gone empty and Inst is set
    // again; from any other scene it is empty from the start.
    const Handle<MainScene> previous = MainScene::Inst;
    SceneMoveManager::Inst->MoveScene(SceneMoveManager::E_SceneType::Main, std::move(arrival));
    // An interstitial stops time, and the arrival with it, until the script has watched it.
    game.Await([&] { return !previous && MainScene::Inst && (MainScene::Inst->IsOpen() || Time::Scale() == 0); },
               "the lobby to open");
}

// Arriving as from the tutorial stage is the one way in that brings no offers.
void GoToLobbyQuietly(Playtest& game) {
    GoToLobby(game, {{"GameType", E_GameType::Tutorial}});
}

const Command REACH_LEVEL("reach-level", [](Playtest& game, const Arguments& arguments) {
    game.Await(IsSceneOpen, "the scene to open");
    const int level = arguments.Integer(0);
    const Table_Stage_Data* stage = TableUtil::GetStageData(level);
    // Checked before anything is written, so a wrong level leaves the save as it was.
    if (!stage || level < 1) throw PlaytestFailure("there is no such level");
    UserDataManager::Inst->Stage->SaveStageByIndex(stage->Index);

    // With "lesson" the level's own tutorial stays untaught, so that the script can play it:
    // "reach-level 5 lesson" marks the lessons of stages up to 4, plain "reach-level 5" those up
    // to 5.
    const int lastTaught = arguments.Has(1) && arguments.Word(1) == "lesson" ? level - 1 : level;
    for (const Table_TutorialCtrl_Data& lesson : TableManager::TutorialCtrl->Rows()) {
        // Rows of group 0 are passed over, and no index is written for them.
        if (lesson.TutorialGroup != 0 && lesson.Stage <= lastTaught)
            UserDataManager::Inst->Account->UpdateTutorialIndex(lesson.TutorialGroup, 1, true);
    }
    // Comes after the loop, so that the manager is told once, with all the lessons already marked
    // in the account.
    TutorialManager::Inst->OnUserDataReplaced();

    // What such a player has seen long ago.
    PlayerPrefsManager& prefs = *PlayerPrefsManager::Inst;
    // Whole division gives the step of the lobby background that belongs to this level. It is
    // stored before the move below, so the new lobby finds it as already seen.
    prefs.SetInt(DefineUtil::PLAYERPREFS_LASTOPEN_LOBBY_BG, level / UIBase_Main_Lobby::LOBBY_STATUS_LEVEL_AMOUNT);
    prefs.SetInt(DefineUtil::PLAYERPREFS_ISFIRSTOPEN_DAILYBONUS, 1);
    prefs.SetInt("Review", 1);
    prefs.RemoveKey(DefineUtil::PLAYERPREFS_LAST_GAMESTART_TIME);
    GoToLobbyQuietly(game);
});

const Command ARRIVE("arrive", [](Playtest& game, const Arguments& arguments) {
    // Without a word the lobby is entered with None. An unknown word leaves this empty, which the
    // next line turns into a failure.
    const auto played = arguments.Has(0) ? ParseEnum<E_GameType>(arguments.Word(0)) : E_GameType::None;
    if (!played) throw PlaytestFailure("there is no such kind of stage");
    GoToLobby(game, {{"GameType", *played}});
});

const Command GIVE("give", [](Playtest& game, const Arguments& arguments) {
    AwaitStartUp(game);
    UserData_Goods& goods = *UserDataManager::Inst->Goods;
    // A number is looked up as the key of a row in the item table, and anything else is read as
    // the name of an E_Item, so the two forms never mix.
    if (const auto item = ParseInt(arguments.Word(0))) {
        if (!TableManager::Item->Find(*item)) throw PlaytestFailure("there is no such item");
        return goods.AddItem(*item, arguments.Integer(1)).DisableFlyEffect();
    }
    const auto kind = ParseEnum<E_Item>(arguments.Word(0));
    if (!kind) throw PlaytestFailure("there is no such kind of goods");
    goods.AddGoods(*kind, arguments.Integer(1)).DisableFlyEffect();
});

// Prints at once, for a script outside that is about to kill the process.
const Command GOODS("goods", [](Playtest& game, const Arguments& arguments) {
    game.Await(IsSceneOpen, "the scene to open");
    std::string line = "goods";
    for (size_t i = 0; arguments.Has(i); ++i) {
        const auto kind = ParseEnum<E_Item>(arguments.Word(i));
        if (!kind) throw PlaytestFailure("there is no such kind of goods");
        // The amounts follow in the order asked for, without names: after "goods A B" with 5 and
        // 20 owned, the line is "goods 5 20".
        line += fmt::format(" {}", UserDataManager::Inst->Goods->GetGoods(*kind));
    }
    fmt::print("{}\n", line);
    std::fflush(stdout);
});

const Command PREF("pref", [](Playtest& game, const Arguments& arguments) {
    AwaitStartUp(game);
    const std::string& key = arguments.Word(0);
    // A key alone removes the preference, rather than storing an empty text.
    if (!arguments.Has(1)) return PlayerPrefsManager::Inst->RemoveKey(key);
    // Whatever parses as an integer is stored as one, so a text of digits alone cannot be set from
    // a script. Other values, "true" among them, are stored as strings, spaces included.
    if (const auto number = ParseInt(arguments.Rest(1))) return PlayerPrefsManager::Inst->SetInt(key, *number);
    PlayerPrefsManager::Inst->SetString(key, arguments.Rest(1));
});

}  // namespace
