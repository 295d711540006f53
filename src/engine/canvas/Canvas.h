#pragma once

#include "engine/scene/Visual.h"

NAMED_ENUM(ScreenMatchMode, uint8_t, MatchWidthOrHeight, Expand, Shrink);

// The root of widgets, which it draws in tree order at its own place in the sort. Its node is kept over the camera's
// view, sized in reference pixels. In `worldSpace` (as every canvas inside another must be) it stays where it is put.
class Canvas : public Component {
    COMPONENT(Canvas)

public:
    void SetSortingLayer(SortingLayer layer) { _layer = layer; }
    void SetSortingOrder(int order) { _order = order; }
    SortKey GetSortKey() const { return {_layer, _order}; }
    bool IsWorldSpace() const { return _worldSpace; }

    void SetScreenMatch(ScreenMatchMode mode, float matchWidthOrHeight);

    // Screen pixels per canvas unit.
    float ScaleFactor() const;

    void Visit(SceneVisit& visit) override;

protected:
    void OnCreate() override;

private:
    void FitToView();

    SortingLayer _layer = SortingLayer::UI;
    int _order = 0;
    bool _worldSpace = false;
    ScreenMatchMode _screenMatchMode = ScreenMatchMode::Expand;
    float _matchWidthOrHeight = 0;
};
