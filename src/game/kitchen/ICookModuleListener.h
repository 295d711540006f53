#pragma once

#include "data/tables/TableEnums.h"
#include "engine/core/Math.h"

class Component;
class CookModule;
class IFailTypeListener;
struct Table_Merge_Data;

// The owner of a cook module, which reports its progress here and through which the stage rules act on the place.
class ICookModuleListener {
public:
    virtual ~ICookModuleListener() = default;

    virtual CookModule* GetCookModule() = 0;

    // The host of the module's timer.
    virtual Component* GetCookBehaviour() = 0;

    // What is highlighted when this place loses the stage, or null.
    virtual IFailTypeListener* FailListener() = 0;

    // Names the place in a saved season.
    virtual int Cook_GetModuleIndex() const = 0;

    // The `Index` of the Merge row on the place, or 0 when it is empty.
    virtual int Cook_GetUnitIndex() const = 0;
    virtual E_CookLevel Cook_GetLevel() const = 0;
    virtual Vec2 Cook_GetPos() const = 0;

    virtual void OnCookStart(const Table_Merge_Data* data) = 0;

    // May repeat a level.
    virtual void OnCookLevelUpdate(E_CookLevel level) = 0;

    // From 0 to 1 within the present phase.
    virtual void OnCookProcess(float progress) = 0;
    virtual void OnCookComplete(bool isFullComplete) = 0;

    virtual void Cook_SetEmpty() = 0;
};
