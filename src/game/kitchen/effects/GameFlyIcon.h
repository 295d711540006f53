#pragma once

#include "data/tables/TableEnums.h"
#include "engine/scene/Component.h"

class SortingGroup;
class SpriteRenderer;

// A pooled picture that flies across the field, above the HUD.
class GameFlyIcon : public Component {
    COMPONENT(GameFlyIcon)

public:
    // What the icon stands for while it is in the air.
    enum class E_CountType { None, Mission };

    static constexpr int SORTING_ORDER = 1001;

    Node* Tr() const { return GetNode(); }
    SpriteRenderer* Sprite() const;

    void SetUnitIcon(E_CookLevel level, int icon);
    void SetCountType(E_CountType type) { CountType = type; }
    void SetDefaultSorting();

    void OnInit() { CountType = E_CountType::None; }
    void OnPop() { SetDefaultSorting(); }
    void OnPush() { CountType = E_CountType::None; }

    E_CountType CountType = E_CountType::None;

private:
    Handle<SortingGroup> _sortingGroup;
    Handle<SpriteRenderer> _spriteRenderer;
};
