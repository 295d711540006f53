#pragma once

#include <map>
#include <memory>

#include "app/CommonPool.h"
#include "data/tables/TableEnums.h"
#include "engine/core/OrderedMap.h"
#include "game/kitchen/CookAreaMachine.h"
#include "game/kitchen/MachinePoint.h"
#include "ui/ingame/field/UI_CookBubble.h"

// The row of cooking machines between the board and the counter. Every MachinePoint below it gets a stand, and the
// first ones of each type get a machine, as many as the player's upgrades allow.
class CookArea : public Component {
    COMPONENT(CookArea)

public:
    // Returns true to stop the visit.
    using FindCookMachineDelegate = std::function<bool(CookAreaMachine*)>;

    Task<> Init();
    void OnReset();

    // How many the stage opens with; the upgrade presentation adds the newly bought ones.
    int GetMachineLimitCount(E_MergeType type) const;

    // Null when the type has no such place.
    CookAreaMachine* AddCookMachine(E_MergeType type, int order);
    int GetCookMachineCount(E_MergeType type) const;

    CookAreaMachine* GetEmptyMachine(E_MergeType type) const;
    CookAreaMachine* GetTargetMachine(int identifier) const;
    void IterateCookArea(const FindCookMachineDelegate& visitor) const { FindMachine(visitor); }

    // The cook area's side of the field's input. Positions are world points.
    bool OnInput_TryGetMachine(Vec2 position, IInputUnit*& unit) const;
    bool OnDragEnd_GetCookMachine(Vec2 position, CookAreaMachine*& machine) const;
    bool OnInput_SingleClick(Vec2 position);

    void OnCameraUpdate(Vec2 extraSize);

private:
    struct MachineAssetGroup {
        CommonPool<ResourceAsset> MainAsset;  // Stands.
        CommonPool<ResourceAsset> SubAsset;   // The theme's machines.
    };

    CookAreaMachine* FindMachine(const FindCookMachineDelegate& matches) const;
    CookAreaMachine* MachineAt(Vec2 position) const;

    std::vector<std::unique_ptr<CookAreaMachine>> _machines;
    std::map<E_MergeType, MachineAssetGroup> _machineAssets;
    CommonPool<UI_CookBubble> _uiCookBubblePool;
    OrderedMap<E_MergeType, std::vector<Handle<MachinePoint>>> _machinePoints;
};
