#pragma once

#include "ui/framework/UIPopup.h"

class RecipeElements;

// Holds the stage and lists its food and drink, tier by tier. Open parameters: the merge groups "FoodID" and "DrinkID".
class UIPopup_GameMenu : public UIPopup {
    COMPONENT(UIPopup_GameMenu)

public:
    bool IsStopGameOnOpen() const override { return true; }

protected:
    void OnUIOpen() override;

private:
    static void SetGroupUI(const std::vector<Handle<RecipeElements>>& tiles, int group);

    std::vector<Handle<RecipeElements>> _foodRecipeElements;
    std::vector<Handle<RecipeElements>> _drinkRecipeElements;
};
