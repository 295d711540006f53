#pragma once

#include <array>

#include "data/Enums.h"

// How the tutorial addresses one slot of a row of boosts.
struct BoostLesson {
    using Row = std::array<BoostLesson, 3>;

    const char* target;     // The name by which an AppearBoost step unlocks it.
    E_TutorialType select;  // The step that picks it.

    // The position of the slot that the tutorial's present step names, or -1.
    static int FindAppearing(const Row& row);
};
