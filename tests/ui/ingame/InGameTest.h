/*
 * Shared base for tests that play one stage through pointer input and check the screens around it.
 * SetUp chooses the advertisement option and then lets the base fixture build on it. A test
 * usually fixes the player's goods with Hold, enters a stage, and drives it with script lines
 * passed to Run. The helpers reach into the running game, so a stage must be entered before
 * Mission is used.
 */
#pragma once

#include <fmt/format.h>

#include "data/TableUtil.h"
#include "engine/Engine.h"
#include "engine/platform/InputEvent.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "game/kitchen/BoostHandler.h"
#include "game/stage/modules/MainStageModule.h"
#include "tests/game/stage/StageTest.h"
#include "tests/playtest/Target.h"
#include "ui/framework/UIManager.h"

// The screens of a stage, played with the pointer. Advertisements are simulated.
class InGameTest : public StageTest {
protected:
    static constexpr int PLAIN_STAGE = 20116;  // All boosts are open, and no dish is introduced.
    static constexpr int QUICK_COOK_ITEM = 45001;

    void SetUp() override {
        // Set before the base SetUp runs, so that anything built there from the options already
        // sees it.
        options.settings.testAdOnWifi = true;
        StageTest::SetUp();
    }

    static void Hold(E_Item kind, int amount) {
        // Clears each counted row of the kind before granting, so the total is exactly the amount
        // whatever was held before. Rows with another quantity type are left alone.
        for (const Table_Item_Data& item : TableManager::Item->Rows()) {
            if (item.Type == kind && item.QntType == E_ItemQntType::Count) Goods().SetItem(item.Index, 0);
        }
        Goods().SetGoods(kind, E_ItemFeeType::Free, E_ItemQntType::Count, amount);
    }

    // The cast is to a reference, so a stage with another kind of module throws std::bad_cast
    // here.
    static GameMission& Mission() { return dynamic_cast<MainStageModule&>(*Rules().Module).Mission; }

    // A stage of a few seconds, whose mission is this many coins.
    void EnterShortStage(int coins, int stageIndex = PLAIN_STAGE) {
        // The row is edited before Enter, so the stage starts with the new values.
        Table_Stage_Data& stage = Edit(TableManager::Stage->Find(stageIndex));
        stage.EndType = E_StageEndType::Time;
        stage.EndValue = 3;
        stage.MissionType = E_StageMissionType::Money;
        stage.MissionValue = coins;
        Enter(stageIndex);
    }

    // Two taps within one frame.
    void DoubleTap(std::string_view target) {
        // Worked out once, so the second tap lands on the same spot even if the first one removes
        // the target.
        const Vec2 point = Screen::ToWindow().Point(Target::PointOf(target));
        for (int i = 0; i < 2; ++i) {
            game->GetEngine().Queue({.type = InputEvent::Type::PointerDown, .position = point});
            game->GetEngine().Queue({.type = InputEvent::Type::PointerUp, .position = point});
        }
        game->Step();
    }

    void WatchAd() {
        Run("await UI_Popup_Common_TempAD\n await UI_Popup_Common_TempAD/Result 60\n tap "
            "UI_Popup_Common_TempAD/Close\n wait 0.5");
    }

    static std::string FirstText(std::string_view target) {
        // at(0) throws when the target or its text is missing, which ends the test instead of
        // reading past the end.
        return Target::TextsOf(*Target::FindAll(target).at(0)).at(0);
    }

    void ExpectText(std::string_view target, auto text) { Run(fmt::format("expect {} \"{}\"", target, text)); }
};
