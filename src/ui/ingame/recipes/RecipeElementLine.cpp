/*
 * Fills a row of tiles from a run of units and offers the rewards not yet received. A tile is
 * reset first and then gains its number, its dish and its reward, as far as the unit's level
 * allows. A claim is recorded in the season data before the caller's refresh runs.
 */
#include "ui/ingame/recipes/RecipeElementLine.h"

#include "data/TableManager.h"
#include "ui/ingame/recipes/RecipeElements.h"
#include "ui/ingame/recipes/UIPopup_MenuInfo.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Season.h"

REGISTER_COMPONENT(RecipeElementLine, Component, _elements, _arrows)

namespace {

// The reward can be taken from the tile's bubble or from its info popup.
void OfferReward(RecipeElements& tile, const Action& onRefresh) {
    // The record comes first, so a refresh that fills the line again finds the reward received and
    // doesn't offer it twice. onRefresh is captured by copy, because the tap comes after the
    // reference may have ended.
    const auto onClaimed = [onRefresh](const Table_Merge_Data* unit) {
        UserDataManager::Inst->Season->OnRecipeRewardReceived(unit->Level);
        Invoke(onRefresh);
    };
    tile.SetRewardBubble(onClaimed);
    tile.SetPopupOpenAction([onClaimed](UIPopup_MenuInfo* popup) { popup->ActivateRewardArea(onClaimed); });
}

}  // namespace

void RecipeElementLine::SetLine(std::span<const Table_Merge_Data* const> units, int recipeLevel,
                                const Action& onRefresh) {
    for (size_t i = 0; i < _elements.size(); ++i) {
        RecipeElements& tile = *_elements[i];
        const Table_Merge_Data* unit = i < units.size() ? units[i] : nullptr;
        tile.ResetElement();
        tile.ActiveUI(unit != nullptr);
        if (!unit) continue;

        // At recipe level 3, units of levels 1 to 3 show number and dish, level 4 shows its number
        // on a locked tile, and level 5 shows the lock alone.
        if (unit->Level <= recipeLevel + 1) tile.SetLevelArea(unit->Level);
        if (unit->Level > recipeLevel) continue;
        tile.SetUnitData(unit);
        if (!UserDataManager::Inst->Season->IsRecipeRewardReceived(unit->Level)) OfferReward(tile, onRefresh);
    }
    // Arrow i leads from tile i to the next, so 3 units show two arrows. Adding to i, rather than
    // subtracting from the size, keeps an empty line from wrapping around to a huge number.
    for (size_t i = 0; i < _arrows.size(); ++i) _arrows[i]->SetActive(i + 1 < units.size());
}
