/*
 * Finds the slot whose target name equals that of the tutorial's present step; without a step,
 * nothing matches.
 */
#include "ui/ingame/boosts/BoostLesson.h"

#include "data/TableManager.h"
#include "game/stage/tutorial/TutorialManager.h"

int BoostLesson::FindAppearing(const Row& row) {
    const Table_Tutorial_Data* step = TutorialManager::Inst->TutorialData();
    for (int i = 0; step && i < std::ssize(row); ++i) {
        if (step->Target == row[i].target) return i;
    }
    return -1;
}
