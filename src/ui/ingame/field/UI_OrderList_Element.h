#pragma once

#include "ui/framework/widgets/UIList.h"

class Image;
class Text;
struct Table_Merge_Data;

// One wanted unit in an order's widget. It jumps at every serve and disappears with the last.
class UI_OrderList_Element : public Component, public IUIListItem {
    COMPONENT(UI_OrderList_Element)

public:
    void Set(const Table_Merge_Data* unit);
    void Refresh(const Table_Merge_Data* unit, int current, int target);
    void OnOffCheckMarks(bool isShown);
    bool IsChecked() const { return _checkMark->IsActiveSelf(); }
    Vec2 GetCenterPos() const { return _baseTr->Position(); }

private:
    void StopPunch();

    Handle<Node> _baseTr;
    Handle<Text> _orderText;
    Handle<Image> _orderIcon;
    Handle<Node> _checkMark;
    int _prevCount = 0;
};
