/*
 * Places, scales and colours one tile of the board. ResetCell stores the tile's index and paints
 * it as empty; later calls repaint it from that index when a unit arrives or leaves.
 */
#include "game/board/MergeCell.h"

#include "engine/scene/SpriteRenderer.h"
#include "game/board/MergeUnit.h"

REGISTER_COMPONENT(MergeCell, Component, _sprite, _baseSizeX, _baseSizeY, _selectObj, _firstColor, _secondColor,
                   _spawnerColor)

void MergeCell::Init() {
    // These sizes are divisors in CalculateSize, so they must stay above zero.
    if (_baseSizeX <= 0) _baseSizeX = 1;
    if (_baseSizeY <= 0) _baseSizeY = 1;
}

void MergeCell::SetColors(Color first, Color second, Color spawner) {
    _firstColor = first;
    _secondColor = second;
    _spawnerColor = spawner;
}

void MergeCell::ResetCell(Vec2 localPosition, float width, float height, int cellIndex) {
    SetSelectObj(false);
    GetNode()->SetLocalPosition(localPosition);
    GetNode()->SetLocalScale(CalculateSize(width, height));
    // Stored before the colouring, because the one-argument overload reads it.
    _cellIndex = cellIndex;
    SetCellColorByIndex(nullptr);
}

void MergeCell::SetCellColorByIndex(const MergeUnit* unit, int cellIndex) {
    if (unit && unit->UnitDataType() == MergeUnit::E_UnitType::Spawner) {
        _sprite->SetColor(_spawnerColor);
    } else {
        // Column 2, row 3 gives 5, which is odd and takes the second colour; its neighbours give 4
        // or 6 and take the first.
        _sprite->SetColor(cellIndex % 2 == 0 ? _firstColor : _secondColor);
    }
}
