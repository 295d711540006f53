/*
 * Answers from a step's type, and in places its group, merge type and the state of the orders, how
 * a lesson treats it. Nothing is stored between calls. TutorialManager asks whether to pause the
 * stage and what follows the action, while the overlay asks whether the step passes by itself.
 */
#include "game/stage/tutorial/TutorialSteps.h"

#include "data/tables/Records.h"

namespace {

// Two lesson numbers are set aside for other ways of serving: unasked, and always followed by a wait.
constexpr int GROUP_SERVING_AT_ONCE = 9;
constexpr int GROUP_WAITING_AFTER_SERVING = 20;

}  // namespace

bool TutorialSteps::PausesStage(const Table_Tutorial_Data& step) {
    using enum E_TutorialType;
    switch (step.Type) {
        case Chat:
        case SelectCreate:
        case SelectMerge:
        case DragMerge:
        case SelectBurn:
        case AppearBoost:
        case SelectBoostSlot1:
        case SelectBoostSlot2:
        case SelectBoostSlot3:
        case SelectBoost52002:
        case SelectBoost52003:
        case SelectBoost52004:
        case SelectAutoBoostSlot1:
            return true;
        default:
            return false;
    }
}

bool TutorialSteps::ReportsItself(const Table_Tutorial_Data& step) {
    using enum E_TutorialType;
    switch (step.Type) {
        case Appear:
        case AppearBoost:
        case AppearDrink:
        case AppearFood:
        case AppearSeasonGame:
        case Burn:
            return true;
        case SelectCook:
            // In other groups the player has to touch the dish, or wait for the overlay's timer.
            return step.Group == GROUP_SERVING_AT_ONCE;
        default:
            return false;
    }
}

TutorialSteps::Ending TutorialSteps::EndingOf(const Table_Tutorial_Data& step, bool isAnyOrderReady) {
    using enum E_TutorialType;
    switch (step.Type) {
        case SelectMainButton:
        case SelectPlayButton:
        case SelectSeasonButton:
            return {0, true};
        case SelectCreate:
            // Shorter than the pause between a customer's arrival and its signal, which would otherwise be missed.
            return {0.19f, !isAnyOrderReady};
        case SelectMerge:
            // Food holds the next step back for a signal; other merge types go on after 0.2
            // seconds.
            return {0.2f, step.MergeType == E_MergeType::Food};
        case DragMerge:
            return {1.2f, false};
        case SelectCook:
            // With an order ready the next step follows at once, except in group 20, which waits
            // even then.
            return {0, !isAnyOrderReady || step.Group == GROUP_WAITING_AFTER_SERVING};
        default:
            // No delay and no signal needed.
            return {};
    }
}
