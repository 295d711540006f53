/*
 * Goes from the lobby into a game and back three times, with goods and a toast on the way, to show
 * that what lives on the static canvas is neither lost nor doubled by a scene change.
 */
#include "engine/scene/World.h"
#include "tests/ui/lobby/LobbyTest.h"
#include "ui/framework/UICanvas.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/common/UIPopup_Loading.h"
#include "ui/framework/goods/EarnGoods.h"
#include "ui/framework/goods/UserGoodsHandler.h"
#include "userdata/UserData_Goods.h"
#include "userdata/UserData_Stage.h"

namespace {

using SceneChangeTest = LobbyTest;

TEST_F(SceneChangeTest, TheStaticScreensStaySingleAndGoodsStillFlyAfterEachRoundTrip) {
    StartAt(9);
    const int stage = User().Stage->GetCurrentStage(User().Stage->GetCurrentTheme());
    for (int trip = 0; trip < 3; ++trip) {
        User().Goods->AddGoods(E_Item::Coin, 250);
        User().Goods->AddGoods(E_Item::Gem, 3);
        game->Wait(0.5f);
        // Fewer than 13 icons would mean that some were lost with the last scene, more that some
        // were left over from it.
        EXPECT_EQ(World::FindAll<EarnGoods>().size(), 13u);

        UIManager::Inst->ShowToastMessage("see you");
        SceneMoveManager::Inst->MoveScene(SceneMoveManager::E_SceneType::Game, {{"StageIndex", stage}});
        // The toast was sent before the move and is read after it, so it has to outlive the lobby.
        Run("await UI_Base_Game \n expect Message see you \n arrive Main");
        EXPECT_EQ(World::FindAll<UICanvas>().size(), 3u);
        const Node* staticCanvas = UIManager::Inst->GetCanvas(E_UICanvas::Static)->GetNode();
        EXPECT_EQ(staticCanvas->GetComponentsInChildren<UIPopup_Loading>(true).size(), 2u);
    }
}

}  // namespace
