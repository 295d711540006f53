#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

class IRefrigeratorItem;
class Node;

NAMED_ENUM(E_InputUnitType, int32_t, MergeUnit, CookUnit);

// Anything the field's input can hold and drag: a board unit or a machine's dish.
class IInputUnit {
public:
    virtual E_InputUnitType InputType() const = 0;

    // What moves under the finger.
    virtual Node* InputTr() const = 0;

    // The identifier of its cell or machine (see GameUtil).
    virtual int InputIndex() const = 0;

    virtual IRefrigeratorItem* RefrigeratorItem() = 0;

    // Picked up by the player, or else by auto-merge.
    virtual void Input_OnDragStart(bool isUserDrag) = 0;
    virtual void Input_OnDrag(Vec2 position) = 0;
    virtual void Input_OnDragEnd() = 0;

    // Goes back to its place at once.
    virtual void Input_OnDragCancel() = 0;

    virtual void Input_Kill() = 0;
    virtual bool Input_IsMoveReady() const = 0;

protected:
    ~IInputUnit() = default;
};
