/*
 * Sets a flying icon's picture and sorting; the sorting is put back whenever the pool hands the
 * icon out, so no earlier change carries over into a new flight.
 */
#include "game/kitchen/effects/GameFlyIcon.h"

#include "data/TableUtil.h"
#include "engine/scene/SortingGroup.h"
#include "engine/scene/SpriteRenderer.h"

REGISTER_COMPONENT(GameFlyIcon, Component, _sortingGroup, _spriteRenderer)

SpriteRenderer* GameFlyIcon::Sprite() const {
    return _spriteRenderer;
}

void GameFlyIcon::SetUnitIcon(E_CookLevel level, int icon) {
    TableUtil::Unit_SetSprite(_spriteRenderer, level, icon);
}

void GameFlyIcon::SetDefaultSorting() {
    _sortingGroup->SetSortingLayer(SortingLayer::UI);
    _sortingGroup->SetSortingOrder(SORTING_ORDER);
}
