#pragma once

#include <deque>
#include <map>

#include "app/BaseManager.h"
#include "app/CommonPool.h"
#include "app/VFXObject.h"
#include "engine/scene/Visual.h"

class EarnGoods;
struct EarnGoodsMessage;
struct Table_Item_Data;

// Shows the effects of assets/prefabs/VFX by name, each from a pool of its own, and flies the icons of earned goods.
// What is idle stays under the manager; what is on show belongs to its scene, and is forgotten if it dies with it.
class EffectManager : public BaseManager<EffectManager> {
public:
    using VFXCallback = std::function<void(VFXObject*)>;

    static constexpr int EARNGOODS_MAX_QUANTITY = 10;

    void Init() override;

    // Whether the effect's pool exists or could be made.
    Task<bool> LoadEffect(std::string InName);

    // `InPos` is in the world. The first showing of a name comes on a later frame, and not at all if the parent or the
    // scene has gone by then. Bind `InOnLoad` to its owner.
    Task<> ShowVFX(std::string InName, Node* InParent, Vec2 InPos, SortingLayer InSortingLayer, int InSortingOrder,
                   bool InIsSortAtRoot, VFXCallback InOnLoad = nullptr);
    void KillVFX(VFXObject* InEffect);

    // Flies an icon for each unit, up to the maximum, `delay` apart. Every icon runs the message's reach action.
    void ShowEarnGoods(const Table_Item_Data* itemData, Vec2 startPos, Vec2 endPos, int quantity,
                       const EarnGoodsMessage& message, float delay = 1);
    void ShowEarnGoods(const Sprite* effectSprite, Vec2 startPos, Vec2 endPos, int quantity,
                       const EarnGoodsMessage& message, float delay = 1);
    void ReturnToPool(EarnGoods* icon);

private:
    static constexpr int POOL_SIZE = 10;

    Task<> InitializePool();
    Task<bool> LoadPool(std::string name);
    EarnGoods* TakeIcon();

    std::map<std::string, CommonPool<VFXObject>> _effectPool;
    std::map<std::string, Task<bool>> _loadingFXList;
    Handle<Node> _effectTr;
    Handle<EarnGoods> _earnGoodsPrefab;
    std::deque<Handle<EarnGoods>> _earnGoodsPool;
};
