#pragma once

#include <unordered_map>

#include "ui/framework/UIBase.h"
#include "ui/framework/widgets/UIButton.h"
#include "ui/lobby/costume/CostumeFigures.h"
#include "ui/lobby/costume/CustomerCostume.h"

class SpriteRenderer;

// The lobby's costume tab: a yard in which the customers stroll about in this season's costumes. It leads to the
// boutique and the fitting room, and decides which costume the fitting room shows next.
class UIBase_Main_Costume : public UIBase {
    COMPONENT(UIBase_Main_Costume)

public:
    using SwapCostumeDelegate = std::function<void(const Table_Costume_Data*, bool isForward)>;
    using ChangeCostumeDelegate = CostumeAction;

    void ShowCostumeMainUI();

    // Without `isSelect` it opens on whatever that costume's customer is wearing.
    void ShowCostumeFittingRoomPopup(const Table_Costume_Data* costume, bool isSelect);
    void ActiveCustomer(bool isShown);

protected:
    void OnUIInit() override;
    void OnUIOpen() override;
    void OnUIClose() override;

private:
    Routine ShowCustomers();
    void AddSlot();
    Routine MoveRandomlyWithinArea(Handle<CustomerCostume> customer);
    Vec2 GetNonOverlappingPosition(const Node* own) const;
    Vec2 GetRandomPositionWithinArea() const;
    bool IsPositionValid(Vec2 point, const Node* own, float minDistance) const;
    void SwapCostume(const Table_Costume_Data* costume, bool isForward);
    void OnClick_Boutique();
    void OnClick_FittingRoom();

    std::vector<Handle<CustomerCostume>> _customerSpawnList;
    Handle<CustomerCostume> _customerSpawnPrefab;
    Handle<Node> _customerMoveArea;
    Handle<UIButton> bootiqueButton;
    Handle<UIButton> fitingRoomButton;
    std::vector<Handle<SpriteRenderer>> _structSpriteList;
    int _theme = 0;
    CostumeFigures _costumeList;
    std::vector<Handle<Node>> _activeCostumes;
    std::unordered_map<const Node*, Vec2> _destinations;
    std::vector<const Table_Costume_Data*> _costumeDataList;
    int _currentCostumeIndex = 0;
    SwapCostumeDelegate _swapCostume;
    ChangeCostumeDelegate _changeCostume;
    Task<> _opening;
    std::vector<Task<>> _walks;
};
