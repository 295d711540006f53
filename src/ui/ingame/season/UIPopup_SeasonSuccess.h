#pragma once

#include <deque>

#include "ui/framework/UIPopup.h"

// Celebrates a completed recipe book with an endless parade of its dishes. Open parameter: "UnitGroupID" (int).
class UIPopup_SeasonSuccess : public UIPopup {
    COMPONENT(UIPopup_SeasonSuccess)

protected:
    void OnUIInit() override;
    void OnUIOpen() override { SetUnitList(GetParam<int>("UnitGroupID")); }
    void OnUIOpenEnd() override;

private:
    struct UnitUIItem {
        explicit UnitUIItem(Node* node);

        Handle<Node> Tr;
        Handle<Image> Icon;
    };

    void SetUnitList(int group);
    Routine InfiniteScroll();

    Handle<Node> _unitUIListBase;
    Handle<Node> _unitUIListParent;
    Handle<UIText> _unitCountText;
    float _scrollSpeed = 0;  // Hundredths of a world unit a frame.

    std::vector<UnitUIItem> _unitUIPool;
    std::deque<UnitUIItem> _activeUIQueue;
    Task<> _marquee;
};
