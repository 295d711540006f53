/*
 * Flies pooled icons between two points and shows pooled effects for a set time. LoadOnSceneOpen
 * makes the parent node before the prefabs that are loaded under it, and queues the upgrade steps
 * last. A flight takes an icon through LaunchIcon, sets its picture and starting scale, starts the
 * tweens and ends in Landing, which gives the icon back and then runs the arrival. Effects from
 * PopGameAsset return by a coroutine instead.
 */
#include "game/kitchen/effects/GameEffectHandler.h"

#include "app/EffectManager.h"
#include "app/Util.h"
#include "data/TableUtil.h"
#include "engine/animation/Tween.h"
#include "game/board/GameField.h"
#include "game/stage/GameScene.h"

namespace {

constexpr const char* MERGE_EFFECT = "FX_Merge";
constexpr const char* GARBAGE = "Garbage";

// In world units and seconds.
constexpr float JUMP_HEIGHT = 1;
constexpr float GROW_TIME = 0.15f;
constexpr float BIN_DEPTH = 1.45f;
constexpr float BIN_MOUTH_DEPTH = 1.05f;
constexpr float BIN_TIME = 1.5f;

// That of a dish under the finger, from which these flights take over.
float DragScale() {
    return GameScene::Inst->Field->TweenSetting.CookDragLocalScale;
}

Action SparkleAt(Vec2 position) {
    // The position is copied because this runs at the end of a flight, long after the function
    // that launched it has returned.
    return [position] {
        EffectManager::Inst->ShowVFX(MERGE_EFFECT, nullptr, position, SortingLayer::UI, GameFlyIcon::SORTING_ORDER,
                                     true);
    };
}

}  // namespace

GameData* GameEffectHandler::Data() {
    return GameScene::Inst->Data.get();
}

GameField* GameEffectHandler::Field() {
    return GameScene::Inst->Field;
}

Task<> GameEffectHandler::LoadOnSceneOpen() {
    SetEffectParent();
    co_await LoadCommonVFX();
    co_await LoadFlyIcon();
    co_await UpgradeResult_Refresh();
}

void GameEffectHandler::SetEffectParent() {
    if (!_effectParent) _effectParent = Node::Create("Effects", GameScene::Inst->GetNode());
}

Task<> GameEffectHandler::LoadCommonVFX() {
    co_await EffectManager::Inst->LoadEffect(MERGE_EFFECT);
    co_await LoadGameEffect(GARBAGE);
}

Task<> GameEffectHandler::LoadGameEffect(std::string name) {
    if (_gameEffectPool.contains(name)) co_return;
    const Handle<ResourceAsset> asset =
        co_await ResourceManager::Inst->GetPrefabAsset("Game/Effect/" + name, _effectParent);
    // A failed load leaves no pool behind, so PopGameAsset returns null for the name and a later
    // call can try the load again.
    if (asset) _gameEffectPool[name].Init(asset.Get());
}

Task<> GameEffectHandler::LoadFlyIcon() {
    if (_flyIconPool.IsInit) co_return;
    const Handle<GameFlyIcon> icon =
        co_await ResourceManager::Inst->GetPrefabAsset<GameFlyIcon>("Game/Effect/FlyIcon", _effectParent);
    _flyIconPool.Init(icon.Get(), &GameFlyIcon::OnInit, &GameFlyIcon::OnPop, &GameFlyIcon::OnPush);
}

ResourceAsset* GameEffectHandler::PopGameAsset(const std::string& name, Vec2 position, float seconds) {
    const auto pool = _gameEffectPool.find(name);
    if (pool == _gameEffectPool.end()) return nullptr;
    ResourceAsset* asset = pool->second.Pop();
    asset->SetPos(position);
    GameScene::Inst->StartCoroutine(ReturnGameAsset(name, asset, seconds));
    return asset;
}

// The name is taken by value, since the caller's string may be gone by the time the wait is over.
Routine GameEffectHandler::ReturnGameAsset(std::string name, Handle<ResourceAsset> asset, float seconds) {
    co_await Seconds(seconds);
    _gameEffectPool[name].Push(asset);
}

int GameEffectHandler::GetFlyingIconCount(GameFlyIcon::E_CountType type) const {
    return _flyIconPool.Count([type](GameFlyIcon* icon) { return icon->CountType == type; });
}

GameFlyIcon* GameEffectHandler::LaunchIcon(Vec2 start, float scale) {
    GameFlyIcon* flyer = _flyIconPool.Pop();
    if (!flyer) return nullptr;
    flyer->Tr()->SetPosition(start);
    flyer->Tr()->SetLocalScale(Vec2::All(scale));
    return flyer;
}

GameFlyIcon* GameEffectHandler::LaunchDish(E_CookLevel level, int icon, Vec2 start, float scale) {
    GameFlyIcon* flyer = LaunchIcon(start, scale);
    if (flyer) flyer->SetUnitIcon(level, icon);
    return flyer;
}

// The icon no longer counts as flying when the arrival runs.
Action GameEffectHandler::Landing(GameFlyIcon* icon, Action onArrive) {
    return Bind(this, [this, icon, onArrive] {
        // Stops what is left of the flight before the icon can be handed out again. In the bin
        // flight the scale and the jump both last 0.5 seconds, so the scale may still be pending
        // when the jump completes.
        Tween::KillAll(icon->Tr());
        _flyIconPool.Push(icon);
        Invoke(onArrive);
    });
}

void GameEffectHandler::ShowFlyIcon_AutoServe(int icon, Vec2 start, Vec2 target, Action onArrive) {
    GameFlyIcon* flyer = LaunchDish(E_CookLevel::Cook, icon, start, 0);
    // Without an icon the arrival runs at once, so what the caller ties to it still happens.
    if (!flyer) return Invoke(onArrive);
    // The dish grows from nothing during the first 0.15 of its 0.35 seconds and covers the rest of
    // the way at full size.
    Tween::Scale(flyer->Tr(), 1.f, GROW_TIME);
    Tween::Move(flyer->Tr(), target, 0.35f).SetEase(Ease::Linear).OnComplete(Landing(flyer, onArrive));
}

void GameEffectHandler::ShowFlyIcon_DragInRefrigerator(E_CookLevel level, int icon, Vec2 start, Vec2 target) {
    GameFlyIcon* flyer = LaunchDish(level, icon, start, DragScale());
    if (!flyer) return;
    Tween::Jump(flyer->Tr(), target, JUMP_HEIGHT, 1, 0.2f)
        .SetEase(Ease::Linear)
        .OnComplete(Landing(flyer, SparkleAt(target)));
}

void GameEffectHandler::ShowFlyIcon_FlyToRefrigerator(E_CookLevel level, int icon, Vec2 start, Vec2 target) {
    GameFlyIcon* flyer = LaunchDish(level, icon, start, DragScale());
    if (!flyer) return;
    Util::MoveParabolaVertical(flyer->Tr(), start, target, 0.5f, -1.5f, Landing(flyer, SparkleAt(target)));
}

void GameEffectHandler::ShowFlyIcon_Mission(E_StageMissionType type, Vec2 start, Vec2 target, Action onArrive) {
    GameFlyIcon* flyer = LaunchIcon(start, 0.2f);
    if (!flyer) return Invoke(onArrive);
    TableUtil::Stage_SetMissionSprite(flyer->Sprite(), type);
    // Lets GetFlyingIconCount tell mission icons from the others until OnPush resets the type.
    flyer->SetCountType(GameFlyIcon::E_CountType::Mission);
    Tween::Scale(flyer->Tr(), 0.8f, GROW_TIME);
    Tween::Move(flyer->Tr(), target, 0.3f).SetEase(Ease::Linear).OnComplete(Landing(flyer, onArrive));
}

void GameEffectHandler::ShowFlyIcon_Garbage(E_CookLevel level, int icon, Vec2 start) {
    constexpr float FALL_TIME = 0.5f;
    // The bin appears even when no icon can be launched. For a start at (2, 5) it stands at (2,
    // 3.55) and the dish drops to (2, 3.95), 0.4 above it. The dish takes 0.5 of the bin's 1.5
    // seconds, which leaves the bin about a second more.
    PopGameAsset(GARBAGE, start - Vec2{0, BIN_DEPTH}, BIN_TIME);
    GameFlyIcon* flyer = LaunchDish(level, icon, start, DragScale());
    if (!flyer) return;
    Tween::Scale(flyer->Tr(), 0.3f, FALL_TIME);
    Tween::Jump(flyer->Tr(), start - Vec2{0, BIN_MOUTH_DEPTH}, JUMP_HEIGHT, 1, FALL_TIME)
        .SetEase(Ease::Linear)
        .OnComplete(Landing(flyer, nullptr));
}
