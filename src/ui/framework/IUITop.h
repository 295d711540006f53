#pragma once

#include "data/Enums.h"

class Node;

// The bar that shows the player's goods, in the lobby and in the season stage.
class IUITop {
public:
    virtual ~IUITop() = default;

    // Where gained goods of this kind fly to.
    virtual Node* GetGoodsTransform(E_Item kind) const = 0;
    virtual Node* TopHudTrans() const = 0;
};
