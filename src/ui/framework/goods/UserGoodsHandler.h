#pragma once

#include <memory>
#include <vector>

#include "engine/core/Task.h"
#include "engine/scene/Node.h"

class UIButton;
struct Table_Item_Data;

// Turns grants into flying icons. Each grant queues an effect and returns this handler, whose chained calls adjust that
// effect; a tenth of a second after the first, all queued effects fly.
class UserGoodsHandler : public Object {
public:
    struct UIGoodsAddEffectInfo {
        int ItemIndex = 0;
        int ItemValue = 0;
        Vec2 StartPosition;
        float EndJumpTime = 1;
        int CustomQuantity = 0;
        Handle<Node> CustomDestination;
    };

    void OnGoodsAdd(int itemIndex, int amount);

    // For a grant that queues no effect: the chained calls that follow do nothing.
    void OnGoodsAddWithoutEffect() { _currentEffect = nullptr; }

    // A null start is ignored.
    UserGoodsHandler& FlyStartTransform(const Node* start);
    UserGoodsHandler& FlyStartTransform(UIButton* start);
    UserGoodsHandler& FlyStartTransform(Vec2 worldPosition);
    UserGoodsHandler& FlyCustomQuantity(int iconCount);
    UserGoodsHandler& FlyEndJumpTime(float seconds);
    UserGoodsHandler& FlyCustomDestination(Node* destination);
    void DisableFlyEffect();

    static int GetFinalQuantity(const Table_Item_Data* item, const UIGoodsAddEffectInfo* effect);

private:
    Task<> Flush();

    std::shared_ptr<UIGoodsAddEffectInfo> _currentEffect;
    std::vector<std::shared_ptr<UIGoodsAddEffectInfo>> _addedEffectList;
    Task<> _processRoutine;
};
