#pragma once

#include <map>

#include "app/CommonPool.h"
#include "game/kitchen/effects/GameFlyIcon.h"

class GameData;
class GameField;

// What a stage shows for a moment: icons that fly from one place to another, the bin, and the presentation of newly
// bought upgrades. None of it is held by the game clock. Positions are in the world, `icon` is a Merge row's `Icon`,
// and arrival actions should be bound to their owners.
class GameEffectHandler : public Object {
public:
    Task<> LoadOnSceneOpen();
    void SetEffectParent();
    Task<> LoadCommonVFX();
    Task<> LoadGameEffect(std::string name);
    Task<> LoadFlyIcon();

    // Shows a loaded game effect for a while; null for any other name.
    ResourceAsset* PopGameAsset(const std::string& name, Vec2 position, float seconds);

    int GetFlyingIconCount() const { return _flyIconPool.Count(); }
    int GetFlyingIconCount(GameFlyIcon::E_CountType type) const;

    void ShowFlyIcon_AutoServe(int icon, Vec2 start, Vec2 target, Action onArrive);
    void ShowFlyIcon_DragInRefrigerator(E_CookLevel level, int icon, Vec2 start, Vec2 target);
    void ShowFlyIcon_FlyToRefrigerator(E_CookLevel level, int icon, Vec2 start, Vec2 target);
    void ShowFlyIcon_Mission(E_StageMissionType type, Vec2 start, Vec2 target, Action onArrive);
    void ShowFlyIcon_Garbage(E_CookLevel level, int icon, Vec2 start);

    // The upgrade presentation. A refresh queues a step for every kind of upgrade that has risen since it was last
    // shown, and a run plays them one after another. New rows and machines come into being only here.
    Task<> UpgradeResult_Refresh();
    Task<> UpgradeResult_Run(float preDelay);

private:
    static GameData* Data();
    static GameField* Field();

    Routine ReturnGameAsset(std::string name, Handle<ResourceAsset> asset, float seconds);
    GameFlyIcon* LaunchIcon(Vec2 start, float scale);
    GameFlyIcon* LaunchDish(E_CookLevel level, int icon, Vec2 start, float scale);
    Action Landing(GameFlyIcon* icon, Action onArrive);

    void UpgradeResult_AddMergeLine(int count, const std::string& effect);
    void UpgradeResult_AddCookTool(E_MergeType type, int count, const std::string& effect);
    void UpgradeResult_DecreaseCookTime(E_MergeType type, const std::string& effect) { MarkMachines(type, effect); }
    void UpgradeResult_IncreaseCookPrice(E_MergeType type, const std::string& effect) { MarkMachines(type, effect); }
    void UpgradeResult_RateUnitUp(E_MergeType type, const std::string& effect);
    void MarkMachines(E_MergeType type, const std::string& effect);
    Task<> ShowUpgradeEffect(std::string effect, Vec2 position, int order);

    Handle<Node> _effectParent;
    std::map<std::string, CommonPool<ResourceAsset>> _gameEffectPool;
    CommonPool<GameFlyIcon> _flyIconPool;

    // In the order they are shown.
    std::vector<Action> _upgradeResActions;
};
