#pragma once

#include <memory>
#include <vector>

#include "data/tables/TableEnums.h"
#include "engine/core/Object.h"

class SeasonFridgeItem;
struct Table_Merge_Data;

// Mirrors the season's refrigerator at the counter, so that an order shows a stored unit as available, and takes units
// out of it for the refrigerator screen.
class SeasonFridgeHandler : public Object {
public:
    SeasonFridgeHandler();
    ~SeasonFridgeHandler() override;

    void OnGameStart();

    // Serves a cooked unit, or puts a raw one on the board. On true the caller removes it from the saved refrigerator.
    bool ProcessFridgeItemFromPopup(E_CookLevel level, const Table_Merge_Data* unit);

    void OnFridgeAdd(E_CookLevel level, int unitIndex);
    void OnFridgeRemove(E_CookLevel level, int unitIndex);

private:
    void InitList();
    void InitEvents();
    SeasonFridgeItem* FindAvailable(E_CookLevel level, int unitIndex) const;

    std::vector<std::unique_ptr<SeasonFridgeItem>> _seasonFridgeItems;
};
