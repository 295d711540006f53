#pragma once

#include "engine/scene/Component.h"

class MergeUnit;
class SpriteRenderer;

// One pooled tile of the board's checkerboard, with the highlight that a drag lights.
class MergeCell : public Component {
    COMPONENT(MergeCell)

public:
    void Init();
    void SetColors(Color first, Color second, Color spawner);

    // `cellIndex` is column + row, whose parity picks the colour.
    void ResetCell(Vec2 localPosition, float width, float height, int cellIndex);

    // `unit` is what stands on the tile, or null.
    void SetCellColorByIndex(const MergeUnit* unit, int cellIndex);
    void SetCellColorByIndex(const MergeUnit* unit) { SetCellColorByIndex(unit, _cellIndex); }

    void SetSelectObj(bool isShown) { _selectObj->SetActive(isShown); }
    bool IsSelected() const { return _selectObj->IsActiveSelf(); }

    // The scale that gives the tile this size.
    Vec2 CalculateSize(float width, float height) const { return {width / _baseSizeX, height / _baseSizeY}; }

    // Every tile shows its template's picture.
    void SetSprite(const Sprite*) {}

private:
    Handle<SpriteRenderer> _sprite;
    float _baseSizeX = 1;
    float _baseSizeY = 1;
    Handle<Node> _selectObj;
    Color _firstColor;
    Color _secondColor;
    Color _spawnerColor;
    int _cellIndex = 0;
};
