#pragma once

#include <optional>

#include "data/tables/TableEnums.h"
#include "engine/core/Handle.h"
#include "game/stage/GameCoroutine.h"

class ICookModuleListener;
class UIPopup_GameCookTime;
struct Table_Merge_Data;

// The cook-and-burn timer of one cooking place. A run steps on the game clock through the cooking time and then the
// burning time, and reports to its listener, which may empty the place from inside any report.
class CookModule : public Object {
public:
    ~CookModule() override;

    // Ends the run that is going, if any, first.
    bool TryRunCookProcess(ICookModuleListener* listener, const Table_Merge_Data* data,
                           std::optional<float> customCookTime = std::nullopt);
    void StopCookRoutine();

    // A run that cannot burn counts as cooking until its place is emptied.
    bool IsCooking() const { return _cookRoutine != nullptr; }

    // What a run would take if it started now.
    static float GetCookTime(const Table_Merge_Data* data);
    static bool GetIsNoBurn();

    void AddElapsedTime(float seconds);

    // The next step that falls within a tutorial step burns the item.
    void SetBurnInstants(bool burn) { isBurnInstants = burn; }

    // Offers to skip cooking time for gems or an advertisement.
    void OpenTimeReducePopup();
    void OnAddElapsedTimeByPopup(float seconds);

private:
    // True once the run needs no more steps.
    bool Step(float elapsed);
    void OnFinishCooking(E_CookLevel level);
    void OnComplete();
    void ClosePopup();

    GameCoroutinePtr _cookRoutine;
    Handle<ICookModuleListener> _listener;
    Handle<UIPopup_GameCookTime> _cookPopup;
    bool isBurnInstants = false;

    float _cookTime = 0;
    float _burnTime = 0;
    bool _isNoBurn = false;
};
