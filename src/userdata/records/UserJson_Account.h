#pragma once

#include <optional>
#include <string>

#include "engine/core/OrderedMap.h"
#include "userdata/records/RecordFields.h"

struct UD_Account {
    bool IsInit = false;                // The first-start gift has been given.
    int MainStageLastClear = 0;         // A Stage row, or 0 before the first win.
    OrderedMap<int, int> TutorialStep;  // Tutorial group -> step reached.
    bool TutorialClear = false;
    std::optional<std::string> Nickname;
    int TutorialIndex = 0;  // Unused.

    RECORD_FIELDS(IsInit, MainStageLastClear, TutorialStep, TutorialClear, Nickname, TutorialIndex);
};

// What is stored of the player's progress.
struct UserJson_Account {
    UD_Account Account;

    RECORD_FIELDS(Account);
};
