/*
 * Fills the food and drink tiles from two merge groups when the popup opens. A tile's place stands
 * for its level, counted from 1, so a group with levels 1, 2 and 4 leaves the third tile locked
 * but numbered 3.
 */
#include "ui/ingame/recipes/UIPopup_GameMenu.h"

#include "data/TableUtil.h"
#include "ui/ingame/recipes/RecipeElements.h"

REGISTER_COMPONENT(UIPopup_GameMenu, UIPopup, _foodRecipeElements, _drinkRecipeElements)

void UIPopup_GameMenu::OnUIOpen() {
    SetGroupUI(_foodRecipeElements, GetParam<int>("FoodID"));
    SetGroupUI(_drinkRecipeElements, GetParam<int>("DrinkID"));
}

void UIPopup_GameMenu::SetGroupUI(const std::vector<Handle<RecipeElements>>& tiles, int group) {
    const auto units = TableUtil::Merge_GetDataGroup(group);
    for (int level = 1; RecipeElements * tile : tiles) {
        tile->ResetElement();
        // A missing level gives null, which keeps the tile locked as ResetElement left it.
        tile->SetUnitData(units.contains(level) ? units.at(level) : nullptr);
        tile->SetLevelArea(level++);
    }
}
