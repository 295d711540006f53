#pragma once

#include "engine/core/DateTime.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/support/TestTables.h"
#include "userdata/UserDataManager.h"

class Preferences;

// A new player's data, with the clock and the preferences but no screens, over a few rows of each table. It is noon on
// 11 March 2026. Every pass has three steps of 10 points: a coin on the free side, a package of gems on the other.
class UserDataTest : public EngineTest {
protected:
    static constexpr int HEART = 41001;
    static constexpr int ENDLESS_HEART = 41003;
    static constexpr int COIN = 43001;
    static constexpr int FREE_GEM = 44001;
    static constexpr int PAID_GEM = 44002;
    static constexpr int BOOST = 45001;
    static constexpr int THEME_POINTS = 46002;
    static constexpr int WINTER = 701;
    static constexpr int SPRING = 702;

    UserDataTest();

    // Closes the game and starts it again from what is on disk. The clock keeps its time.
    void Restart();

    static UserDataManager& User() { return *UserDataManager::Inst; }
    static Preferences& Store();
    static DateTime Now();
    static void SetNow(DateTime now);

private:
    static void CreateManagers();

    TestTables _tables;
};
