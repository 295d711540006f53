/*
 * Picks the node that a granted item's icons fly to, from the item's `UI` value and the screen
 * that is up. The lobby is asked first and its answer is final, even a null one; the stage's
 * places are tried only when there is no lobby UI. Lobby buttons and top bar slots pass through
 * IfUnlocked, which hides a place whose tutorial content is not cleared. The refrigerator area has
 * no such test.
 */
#include "data/TableUtil.h"
#include "data/tables/Records.h"
#include "game/stage/GameScene.h"
#include "game/stage/StageProcess.h"
#include "game/stage/modules/SeasonStageModule.h"
#include "game/stage/tutorial/TutorialManager.h"
#include "ui/framework/IUITop.h"
#include "ui/framework/UIManager.h"
#include "ui/ingame/hud/UIBase_SeasonGame.h"
#include "ui/lobby/MainScene.h"
#include "ui/lobby/home/UIBase_Main_Lobby.h"

namespace {

// A null `place` stays null, so callers can pass on what they were given.
Node* IfUnlocked(Node* place, E_Content content) {
    return TutorialManager::Inst->IsClearTutorialContents(content) ? place : nullptr;
}

Node* TopBarSlot(E_Item kind) {
    const IUITop* topBar = UIManager::Inst->UIBase_Main_Top();
    return topBar ? IfUnlocked(topBar->GetGoodsTransform(kind), E_Content::None) : nullptr;
}

// The scene, its season module and that module's UI can each be absent, and each absence gives
// null. `season` may be read only after TryGetModule has succeeded.
Node* RefrigeratorArea() {
    SeasonStageModule* season = nullptr;
    if (!GameScene::Inst || !GameScene::Inst->StageModule->TryGetModule(season)) return nullptr;
    return season->SeasonUI() ? season->SeasonUI()->FrigeArea() : nullptr;
}

Node* PlaceInLobby(const UIBase_Main_Lobby& lobby, const Table_Item_Data& item) {
    switch (item.UI) {
        case E_UIType::Heart:
        case E_UIType::Coin:
        case E_UIType::Gem:
            // `UI` leads to the top bar, but the slot in it is chosen by the item's `Type`.
            return TopBarSlot(item.Type);
        case E_UIType::BtnMain:
            return IfUnlocked(lobby.MainGameBtnTr(), E_Content::None);
        case E_UIType::Energy:
        case E_UIType::BtnSeason:
        // The refrigerator is looked up only in a stage, so in the lobby its items fly to the
        // season button, as energy does.
        case E_UIType::SeasonFride:
            return IfUnlocked(lobby.SeasonGameBtnTr(), E_Content::SeasonGame);
        case E_UIType::MonthlyPass:
            return IfUnlocked(lobby.MonthPassBtnTr(), E_Content::MonthlyPass);
        case E_UIType::ThemePass:
            return IfUnlocked(lobby.ThemePassBtnTr(), E_Content::ThemePass);
        case E_UIType::Shop:
            return IfUnlocked(lobby.ShopBtnTr(), E_Content::Shop);
    }
    // Reached by a `UI` value that matches no case, which has no place in the lobby.
    return nullptr;
}

}  // namespace

Node* TableUtil::GetGoodsFlyDestination(const Table_Item_Data* item) {
    if (!item) return nullptr;
    if (MainScene::Inst && MainScene::Inst->LobbyUI) return PlaceInLobby(*MainScene::Inst->LobbyUI, *item);
    switch (item->UI) {
        case E_UIType::Heart:
        case E_UIType::Coin:
        case E_UIType::Gem:
        case E_UIType::Energy:
            return TopBarSlot(item->Type);
        case E_UIType::SeasonFride:
            return RefrigeratorArea();
        default:
            return nullptr;
    }
}
