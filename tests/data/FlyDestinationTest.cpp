/*
 * Goods that a player receives fly to a place on the screen, and these tests check which node that
 * is. The lobby case moves the saved level across the one that opens each button, while the stage
 * case enters a main stage and then a season stage in the running game. Both ask through PlaceOf
 * and compare the answer with nodes taken from the live UI, so StartAt must come first.
 */
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "tests/ui/lobby/LobbyTest.h"
#include "ui/framework/IUITop.h"
#include "ui/framework/UIManager.h"
#include "ui/lobby/home/UIBase_Main_Lobby.h"
#include "userdata/UserData_Stage.h"

namespace {

class FlyDestinationTest : public LobbyTest {
protected:
    // The item is made up on the spot with nothing but its kind and its UI target set, so no table
    // row is needed.
    static Node* PlaceOf(E_UIType ui, E_Item kind = E_Item::Item) {
        const Table_Item_Data item{.Type = kind, .UI = ui};
        return TableUtil::GetGoodsFlyDestination(&item);
    }

    // Changes the saved progress only, without entering a stage. The level must have a stage row,
    // because the result is dereferenced.
    static void SetLevel(int level) { User().Stage->SaveStageByIndex(TableUtil::GetStageData(level)->Index); }
    static Node* TopBarSlot(E_Item kind) { return UIManager::Inst->UIBase_Main_Top()->GetGoodsTransform(kind); }
};

TEST_F(FlyDestinationTest, GoodsFlyToALobbyButtonFromTheLevelThatOpensIt) {
    StartAt(17);
    const UIBase_Main_Lobby& lobby = *MainScene::Inst->LobbyUI;
    EXPECT_EQ(PlaceOf(E_UIType::Gem, E_Item::Gem), TopBarSlot(E_Item::Gem));
    EXPECT_EQ(PlaceOf(E_UIType::BtnMain), lobby.MainGameBtnTr());

    const std::tuple<E_UIType, E_Content, Node*> cases[] = {
        {E_UIType::Energy, E_Content::SeasonGame, lobby.SeasonGameBtnTr()},
        {E_UIType::BtnSeason, E_Content::SeasonGame, lobby.SeasonGameBtnTr()},
        {E_UIType::SeasonFride, E_Content::SeasonGame, lobby.SeasonGameBtnTr()},
        {E_UIType::MonthlyPass, E_Content::MonthlyPass, lobby.MonthPassBtnTr()},
        {E_UIType::ThemePass, E_Content::ThemePass, lobby.ThemePassBtnTr()},
        {E_UIType::Shop, E_Content::Shop, lobby.ShopBtnTr()},
    };
    for (const auto& [ui, content, button] : cases) {
        SCOPED_TRACE(EnumName(ui));
        // A null button would let the last comparison below pass with no destination at all.
        ASSERT_NE(button, nullptr);
        const int opensAt = TableUtil::GetTutorialCtrlData(content)->Stage;
        // One level before the lesson's stage there is no destination, and at that stage there is:
        // both sides of the limit are tested.
        SetLevel(opensAt - 1);
        EXPECT_EQ(PlaceOf(ui), nullptr);
        SetLevel(opensAt);
        EXPECT_EQ(PlaceOf(ui), button);
    }
}

TEST_F(FlyDestinationTest, OnlyASeasonStageHasPlacesAndItsRefrigeratorIsNeverLocked) {
    StartAt(17);
    Run("enter-stage 20117");
    EXPECT_EQ(PlaceOf(E_UIType::Coin, E_Item::Coin), nullptr);
    EXPECT_EQ(PlaceOf(E_UIType::SeasonFride), nullptr);

    Run("enter-stage 70101\n await UI_Base_SeasonGame 30");
    // With the saved level at 1, a lock by level would show up here as a missing place.
    SetLevel(1);
    EXPECT_NE(PlaceOf(E_UIType::SeasonFride), nullptr);
    // Checked first, or two null pointers would count as equal below.
    ASSERT_NE(TopBarSlot(E_Item::Energy), nullptr);
    EXPECT_EQ(PlaceOf(E_UIType::Energy, E_Item::Energy), TopBarSlot(E_Item::Energy));
    EXPECT_EQ(PlaceOf(E_UIType::MonthlyPass), nullptr);
}

}  // namespace
