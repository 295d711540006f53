#pragma once

#include <map>
#include <vector>

#include "app/VFXObject.h"
#include "game/stage/SeasonFridgeHandler.h"
#include "game/stage/modules/BaseStageModule.h"

class Customer;
class Node;
class UIBase_SeasonGame;

// The season game: one endless board that the player leaves and comes back to. Spawning costs energy, customers order
// up to one level above the best dish cooked so far, and every change is saved as it happens. Bringing the saved board
// back is in SeasonStageModuleRestore.cpp.
class SeasonStageModule : public BaseStageModule {
public:
    Task<> SetStage() override;
    void StartStage() override;
    std::shared_ptr<Game::Order::Order> GetOrderInstance(int slot) override;
    bool GetCookPossible(const Table_Merge_Data* unit) override;
    void SpawnUnit(E_MergeType type, Vec2 spawnerPosition) override;
    void ApplyOrderElemResult(E_OrderGiveResult result, int earnedCoins) override;
    bool GetIsMergeAvailableData(const Table_Merge_Data* unit) override { return CheckBelowTopLevel(unit); }
    void Input_ProcessClick(Vec2, IInputUnit* unit) override { RemoveNewEffect(unit); }
    bool Input_IsDragPossible(E_InputUnitType type) const override;
    void Input_ProcessDragStart(Vec2, IInputUnit* unit) override { RemoveNewEffect(unit); }
    void Input_ProcessDragEnd(Vec2 position, IInputUnit* unit) override;
    void OnPutUnit(int x, int y, MergeUnit* unit) override;
    void OnCookMachineLevelChange(CookAreaMachine* machine) override;
    void OnAddCookTime(ICookModuleListener* owner, int seconds) override;
    void OnMergeSuccess(Vec2 mergedPosition) override;
    void OnCookGiveOrderFail(ICookModuleListener* owner) override;

    UIBase_SeasonGame* SeasonUI() const { return _seasonUI; }
    Vec2 GetRefrigeratorPos() const;
    bool TryThrowToRefrigerator(E_CookLevel level, int unitIndex);

    // True when the recipe level rose.
    bool SetNewRecipeLevel(int level);
    bool TryClearSeason();
    void ShowSuccessPopup();

    SeasonFridgeHandler FrigeHandler;

private:
    void LoadCookArea();
    void LoadMergeArea();
    void LoadOrders();
    bool LetNextCustomerArrive();
    Routine RunSeasonClock();
    void TryAutoMergeOnStart();

    static std::vector<Game::Order::OrderElement> GetRandomOrderElements();
    void ShowNewEffect(IInputUnit* unit, Node* target);
    void RemoveNewEffect(IInputUnit* unit);

    std::vector<Handle<Customer>> _loadedCustomers;
    Handle<UIBase_SeasonGame> _seasonUI;
    std::map<const IInputUnit*, VFXHandle> _newCookEffects;
};
