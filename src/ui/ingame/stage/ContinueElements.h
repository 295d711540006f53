#pragma once

#include "data/Enums.h"
#include "ui/framework/widgets/BaseElements.h"

class UIText;
struct Table_Continue_Data;
struct Table_Item_Data;

// One offer of the continue popup. It is paid as its shop row says, except that an owned continue item takes the place
// of a gem price.
class ContinueElements : public BaseElements {
    COMPONENT(ContinueElements)

public:
    // `onSuccess` is told how many seconds or customers were bought. An offer that lacks a row is not shown.
    void SetElem(const Table_Continue_Data* offer, std::function<void(float)> onSuccess);

private:
    void SetOnSuccess(std::function<void(float)> onSuccess, float value);
    void SetContent(E_StageEndType endType, float value);
    void SetElem_AD();
    void SetElem_Gem(const Table_Item_Data* item);

    Handle<Node> _slotObject;
    Handle<UIText> _valueText;
    Handle<UIText> _quantityText;

    Action _onItemUseSuccess;
};
