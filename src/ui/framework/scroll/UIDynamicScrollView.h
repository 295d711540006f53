#pragma once

#include <deque>

#include "engine/scene/Component.h"

// A long list of equally sized items in one or more columns, on the node of a ScrollArea. It makes only enough rows to
// cover the viewport, and moves the row that leaves one end to the other. The template is anchored and pivoted at the
// content's start: its top, or its left.
class UIDynamicScrollView : public Component {
    COMPONENT(UIDynamicScrollView)

public:
    NESTED_ENUM(Direction, int32_t, Vertical, Horizontal);

    // Fills the object that is about to show an item.
    using FillAction = std::function<void(int itemIndex, Node* object)>;

    void Make(int count, FillAction fill);
    void MoveToLastPos();
    void MoveToItemIndex(int itemIndex);

    Node* GetFirstItemObject() const;

    // Null while the item's row is not laid out.
    Node* GetItemObject(int itemIndex) const;

private:
    struct ItemPack {
        std::vector<Handle<Node>> items;
    };

    void OnUpdate() override;

    void MakeSeed();
    void ResizeContent();
    void Refresh();
    void ShowRow(const ItemPack& pack, int row);
    void JumpTo(float position);

    // Positions fall from 0 as the list scrolls towards its end.
    int Axis() const { return mDirection == Direction::Vertical ? 1 : 0; }
    float Sign() const { return mDirection == Direction::Vertical ? -1 : 1; }
    float Position() const { return Sign() * mContentRect->AnchoredPosition()[Axis()]; }
    float EndPosition() const { return mViewportRect->Size()[Axis()] - mContentRect->Size()[Axis()]; }
    float ItemSize() const { return mItemPrototype->Size()[Axis()]; }
    void SetPosition(float position);

    Direction mDirection = Direction::Vertical;
    Handle<Node> mViewportRect;
    Handle<Node> mContentRect;
    Handle<Node> mItemPrototype;
    int mColumnCount = 1;
    int mAddedSeedCount = 3;
    bool mIsMakeSeed = false;
    FillAction mAction_Update;
    int mCurrItemCount = 0;
    std::deque<ItemPack> mContainers;  // In scroll order.
    int mNextInsertItemNo = 0;         // The row that the first pack shows.
};
