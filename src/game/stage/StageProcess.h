#pragma once

#include <memory>
#include <optional>

#include "game/stage/modules/BaseStageModule.h"

class IOrderReqItem;

// The one door through which the board, the machines, the counter and the refrigerator ask what a move does. What all
// kinds of stage share is decided here, and the rest by the running stage's module. A refused request changes nothing.
class StageProcess : public Object {
public:
    // Difficulty 0 is a bonus stage.
    void ResetModule(E_GameType gameType, int difficulty);
    Task<> SetStage();
    void StartGame();

    template <class T>
    bool TryGetModule(T*& module) const {
        module = dynamic_cast<T*>(Module.get());
        return module != nullptr;
    }

    // A tap on a board unit. True for any live unit, even if the tap did nothing.
    bool Process_TouchedUnit(MergeUnit* unit);
    // Serves a cooked item; the module decides what becomes of one that nobody wants.
    void Process_TouchedCook(ICookModuleListener* owner, IOrderReqItem* item);

    // A null machine means any free one of the unit's type.
    bool Process_MergeToCook(MergeUnit* unit, CookAreaMachine* machine = nullptr);
    bool Process_StartCook(const Table_Merge_Data* unit, CookAreaMachine* machine = nullptr);
    // For the tutorial: asks no permission, and leaves the unit on the board.
    bool Process_ForceMergeToCook(MergeUnit* unit, CookAreaMachine* machine = nullptr,
                                  std::optional<float> cookTime = std::nullopt);

    // Without `InIsDirectApply` the caller applies the result later. The element belongs to the order.
    bool Process_GiveOrder(IOrderReqItem* item, bool InIsDirectApply, std::shared_ptr<Game::Order::Order>& order,
                           Game::Order::OrderElement*& element);
    bool Process_GiveOrder(IOrderReqItem* item, bool InIsDirectApply);
    bool Process_AutoServe(IOrderReqItem* item);

    bool GenerateOrder(int slot, std::shared_ptr<Game::Order::Order>& order);

    // What a spawner makes, what a level change makes, and what a merge makes; null when refused.
    const Table_Merge_Data* Process_GetNewUnitData(E_MergeType type);
    const Table_Merge_Data* Process_GetLevelUpData(const Table_Merge_Data* unit, int LevelAddAmount);
    const Table_Merge_Data* Process_GetMergeData(const Table_Merge_Data* unit);

    // Null until the first reset, and replaced at every reset.
    std::unique_ptr<BaseStageModule> Module;
};
