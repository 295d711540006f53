#pragma once

#include "engine/scene/Component.h"
#include "game/board/MergeTweenSetting.h"

class CookArea;
class MergeBoard;
class SellArea;

// The playing area of one theme: the counter, the cooking machines and the merge board, any of which may be missing.
// The game scene keeps it for as long as stages of that theme follow each other.
class GameField : public Component {
    COMPONENT(GameField)

public:
    Task<> Init(int theme);
    void OnReset();
    void OnStageStart();

    SellArea* Sell() const { return _sellArea; }
    CookArea* Cook() const { return _cookArea; }
    MergeBoard* Merge() const { return _mergeBoard; }

    int Theme = 0;
    MergeTweenSetting TweenSetting;

private:
    // Keeps what hangs on the anchors at the edges of a screen that is taller than the reference.
    void OnCameraSizeChange(Vec2 extraSize);

    Handle<Node> _anchor_Top;
    Handle<Node> _anchor_Bottom;
    Handle<SellArea> _sellArea;
    Handle<CookArea> _cookArea;
    Handle<MergeBoard> _mergeBoard;
};
