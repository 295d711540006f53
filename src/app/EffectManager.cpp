/*
 * Runs two kinds of pool. A named effect gets a CommonPool the first time it is asked for:
 * LoadEffect loads it, ShowVFX takes from it and places the effect, and KillVFX gives it back by
 * its key. The icons of earned goods share one queue, filled in the background after Init, from
 * which ShowEarnGoods takes and to which ReturnToPool gives back.
 */
#include "app/EffectManager.h"

#include "app/SoundManager.h"
#include "app/Util.h"
#include "data/tables/Records.h"
#include "engine/scene/SortingGroup.h"
#include "engine/scene/World.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/goods/EarnGoods.h"

void EffectManager::Init() {
    _effectTr = Node::Create("Pool", GetNode());
    // Not awaited, so Init returns while the icons may still be loading.
    InitializePool();
}

Task<bool> EffectManager::LoadEffect(std::string InName) {
    if (_effectPool.contains(InName)) co_return true;
    // Requests for a name that is still loading wait on the same task, so one prefab load serves
    // them all.
    if (!_loadingFXList.contains(InName)) _loadingFXList.emplace(InName, LoadPool(InName));
    co_return co_await _loadingFXList.at(InName);
}

Task<bool> EffectManager::LoadPool(std::string name) {
    const Handle<ResourceAsset> asset = co_await ResourceManager::Inst->GetPrefabAsset("VFX/" + name, _effectTr);
    // Dropped on success and failure alike. After a success the entry in _effectPool answers for
    // the name.
    _loadingFXList.erase(name);
    if (!asset) {
        Util::LogError("[EffectManager] Effect Prefab Load Fail : " + name);
        co_return false;
    }

    VFXObject* base = asset->GetComponent<VFXObject>();
    // The name is captured by value because the pool keeps this callback after the coroutine has
    // ended.
    const auto onInit = [name](VFXObject* effect) { effect->Init(name); };
    const auto onPush = [](VFXObject* effect) { effect->_use.Renew(); };
    _effectPool[name].Init(base ? base : asset->AddComponent<VFXObject>(), onInit, nullptr, onPush);
    co_return true;
}

Task<> EffectManager::ShowVFX(std::string InName, Node* InParent, Vec2 InPos, SortingLayer InSortingLayer,
                              int InSortingOrder, bool InIsSortAtRoot, VFXCallback InOnLoad) {
    // Taken before the wait, since the raw pointer may dangle after it. An effect without a parent
    // has nothing to outlive.
    const Life parentLife = InParent ? InParent->GetLife() : Life::Endless();
    const std::string scene = World::SceneName();
    const bool isLoaded = co_await LoadEffect(InName);
    if (!isLoaded || !parentLife.IsAlive() || scene != World::SceneName()) co_return;

    // A successful load means that the pool exists, so at() finds it.
    VFXObject* effect = _effectPool.at(InName).Pop();
    if (!effect) co_return;
    Node* node = effect->Tr();
    // The parent comes first because the position is in the world: keeping local values while
    // changing parent would move an effect already placed. Rotation and scale are reset because a
    // reused effect may carry those of its last showing.
    node->SetParent(InParent, Node::Keep::Local);
    node->SetPosition(InPos);
    node->SetLocalRotation(0);
    node->SetLocalScale({1, 1});

    SortingGroup* group = effect->GetSortingGroup();
    group->SetSortingLayer(InSortingLayer);
    group->SetSortingOrder(InSortingOrder);
    group->SetSortAtRoot(InIsSortAtRoot);
    // Last, so that the callback gets an effect already placed and sorted and can override either.
    Invoke(InOnLoad, effect);
}

// Null and keys without a pool are ignored, and CommonPool ignores an effect that is already free.
void EffectManager::KillVFX(VFXObject* InEffect) {
    const auto pool = InEffect ? _effectPool.find(InEffect->Key()) : _effectPool.end();
    if (pool != _effectPool.end()) pool->second.Push(InEffect);
}

Task<> EffectManager::InitializePool() {
    _earnGoodsPrefab = co_await ResourceManager::Inst->GetPrefabAsset<EarnGoods>("UI/EarnGoods", GetNode());
    if (!_earnGoodsPrefab) co_return;
    _earnGoodsPrefab->SetActive(false);
    for (int i = 0; i < POOL_SIZE; ++i) _earnGoodsPool.emplace_back(Clone(_earnGoodsPrefab, GetNode()));
}

void EffectManager::ShowEarnGoods(const Table_Item_Data* itemData, Vec2 startPos, Vec2 endPos, int quantity,
                                  const EarnGoodsMessage& message, float delay) {
    if (!itemData) return;
    // An unlimited item flies a single icon whatever its quantity.
    const int count = itemData->QntType == E_ItemQntType::Unlimit ? 1 : quantity;
    if (count > 0) SoundManager::Inst->PlaySFX("sfx_get_" + EnumName(itemData->Type));
    const Sprite* sprite = ResourceManager::Inst->LoadFromAtlas(ResourceManager::E_Atlas::Icon_Common, itemData->Icon);
    ShowEarnGoods(sprite, startPos, endPos, count, message, delay);
}

void EffectManager::ShowEarnGoods(const Sprite* effectSprite, Vec2 startPos, Vec2 endPos, int quantity,
                                  const EarnGoodsMessage& message, float delay) {
    // A quantity of 25 flies 10 icons, the first at once and the last after 9 times `delay`. Zero
    // or less flies none.
    for (int i = 0; i < std::min(quantity, EARNGOODS_MAX_QUANTITY); ++i) {
        EarnGoods* icon = TakeIcon();
        if (!icon) return;
        icon->GetNode()->SetParent(UIManager::Inst->GetUIEarnGoodsParent());
        icon->InstantInit(effectSprite, startPos);
        icon->StartFlyingAnimation(i * delay, endPos, message);
    }
}

EarnGoods* EffectManager::TakeIcon() {
    // More than POOL_SIZE icons may be in flight. The extra copies come back to the queue as well,
    // so it grows to fit the busiest moment.
    if (_earnGoodsPool.empty()) return Clone(_earnGoodsPrefab, GetNode());
    EarnGoods* icon = _earnGoodsPool.front();
    _earnGoodsPool.pop_front();
    return icon;
}

// Give each icon back once: the queue does not check for duplicates, and an icon queued twice
// would be handed to two flights.
void EffectManager::ReturnToPool(EarnGoods* icon) {
    icon->SetActive(false);
    icon->GetNode()->SetParent(GetNode());
    _earnGoodsPool.emplace_back(icon);
}
