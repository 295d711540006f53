#pragma once

#include "app/CommonPool.h"
#include "ui/framework/UIPopup.h"
#include "ui/ingame/recipes/RecipeElementLine.h"

// The season's recipe book: every tier of one merge group, line by line. Open parameter: "GroupID" (int).
class UIPopup_SeasonRecipe : public UIPopup {
    COMPONENT(UIPopup_SeasonRecipe)

public:
    void Refresh();

protected:
    void OnUIInit() override;
    void OnUIOpen() override;

private:
    void SetData(int group);
    void SetUI(int recipeLevel);

    Handle<RecipeElementLine> _baseRecipeLine;

    CommonPool<RecipeElementLine> _recipeLines;
    int _currentGroupID = 0;
    std::vector<const Table_Merge_Data*> _dataGroup;
};

// Marks a part of the recipe book in a prefab; it has no behaviour.
class SeasonRecipeElements : public Component {
    COMPONENT(SeasonRecipeElements)
};
