#pragma once

#include "app/TimeManager.h"
#include "data/ConfigData.h"
#include "data/TableManager.h"
#include "engine/core/Format.h"
#include "tests/playtest/Target.h"
#include "tests/support/GameTest.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/widgets/UIButton.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"
#include "userdata/UserData_Shop.h"

// The shop's screens in an otherwise empty scene, with the game's own tables, for a player without coins or gems.
class ShopFixture : public GameTest {
protected:
    void SetUp() override {
        Start();
        bool isNewDay = false;
        TimeManager::Inst->CheckTimeEvent(isNewDay);
        User().Goods->MinusGoods(E_Item::Gem, Gems());
        User().Goods->MinusGoods(E_Item::Coin, Coins());
    }

    static UserDataManager& User() { return *UserDataManager::Inst; }
    static int Gems() { return User().Goods->GetGoods(E_Item::Gem); }
    static int Coins() { return User().Goods->GetGoods(E_Item::Coin); }
    static void GiveGems(int amount) { User().Goods->AddGoods(E_Item::Gem, amount); }
    static void SkipAds() { User().Shop->UpdatePackageHistory(ConfigData::SkipReward); }

    static bool IsGreen(std::string_view button) {
        return Target::FindAll(button).at(0)->GetComponent<UIButton>()->ButtonColor() == E_ButtonColor::GREEN;
    }

    static bool Shows(std::string_view target, std::string_view piece) {
        return std::ranges::any_of(Target::TextsOf(*Target::FindAll(target).at(0)),
                                   [piece](const std::string& text) { return text.find(piece) != std::string::npos; });
    }

    // Taps one spot a few times in quick succession, whatever comes to lie there.
    void Hammer(std::string_view target) {
        const Vec2 point = Target::PointOf(target);
        for (int i = 0; i < 4; ++i) game->Tap(point);
        game->Wait(0.5f);
    }

    // Waits for the advertisement, takes every screen away under it, and then sits through it.
    void WatchAdWhileTheScreensGo() {
        Run("await UI_Popup_Local_HouseAd");
        UIManager::Inst->DestroyAllUI();
        Run("watch-ad");
    }

    // The daily reset, as the return from the background runs it.
    void NextDay() {
        Run("away 86500");
        bool isNewDay = false;
        TimeManager::Inst->CheckTimeEvent(isNewDay);
    }
};
