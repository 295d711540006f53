#pragma once

#include <span>

#include "engine/scene/Component.h"

class RecipeElements;
struct Table_Merge_Data;

// A line of the recipe book. Its tiles are unlocked up to the player's recipe level, and each offers its reward once.
class RecipeElementLine : public Component {
    COMPONENT(RecipeElementLine)

public:
    int ElemCount() const { return static_cast<int>(_elements.size()); }

    // `onRefresh` runs after a reward has been claimed.
    void SetLine(std::span<const Table_Merge_Data* const> units, int recipeLevel, const Action& onRefresh);

private:
    std::vector<Handle<RecipeElements>> _elements;
    std::vector<Handle<Node>> _arrows;
};
