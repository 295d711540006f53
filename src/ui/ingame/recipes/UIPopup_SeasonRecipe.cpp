/*
 * Lists the units of a merge group as lines of tiles, unlocked up to the player's recipe level.
 * The unit list is rebuilt only when the group changes, while the lines are laid out again at each
 * open and after each claimed reward. The lines come from a pool built on the base line.
 */
#include "ui/ingame/recipes/UIPopup_SeasonRecipe.h"

#include "data/TableUtil.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Season.h"

REGISTER_COMPONENT(UIPopup_SeasonRecipe, UIPopup, _baseRecipeLine)
REGISTER_COMPONENT(SeasonRecipeElements, Component)

void UIPopup_SeasonRecipe::OnUIInit() {
    UIPopup::OnUIInit();
    _recipeLines.Init(_baseRecipeLine);
}

void UIPopup_SeasonRecipe::OnUIOpen() {
    SetData(GetParam<int>("GroupID"));
    Refresh();
}

void UIPopup_SeasonRecipe::SetData(int group) {
    // An empty list is loaded even if the group matches the stored id, so the first open can't be
    // skipped by chance.
    if (!_dataGroup.empty() && group == _currentGroupID) return;
    _currentGroupID = group;
    _dataGroup.clear();
    for (const auto& [level, unit] : TableUtil::Merge_GetDataGroup(group)) {
        if (level != 0) _dataGroup.push_back(unit);
    }
}

void UIPopup_SeasonRecipe::Refresh() {
    SetUI(UserDataManager::Inst->Season->GetRecipeLevel());
}

void UIPopup_SeasonRecipe::SetUI(int recipeLevel) {
    // All lines go back to the pool first, so a refresh reuses them instead of adding to those on
    // display.
    _recipeLines.PushAll();
    const auto tilesPerLine = static_cast<size_t>(_baseRecipeLine->ElemCount());
    // The list is cut into line-sized pieces: 10 units with 4 tiles to a line give 4, 4 and 2. A
    // base line without tiles would take nothing from the rest and loop forever, hence the check
    // on tilesPerLine.
    for (std::span rest(_dataGroup); tilesPerLine > 0 && !rest.empty();) {
        const size_t count = std::min(tilesPerLine, rest.size());
        RecipeElementLine* line = _recipeLines.Pop();
        // A reused line may keep its old place among its siblings. Moving each one to the end as
        // it is filled keeps the lines in list order.
        line->GetNode()->SetAsLastSibling();
        line->SetLine(rest.first(count), recipeLevel, Bind(this, [this] { Refresh(); }));
        rest = rest.subspan(count);
    }
}
