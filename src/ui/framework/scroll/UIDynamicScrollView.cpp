/*
 * Shows a long list with a few reused rows. Make creates the rows once, sizes the content for the
 * full count and fills what is in view; after that OnUpdate moves rows from one end to the other
 * as the content scrolls. mContainers and mNextInsertItemNo must change together, since pack i
 * shows row mNextInsertItemNo + i.
 */
#include "ui/framework/scroll/UIDynamicScrollView.h"

#include "engine/canvas/ScrollArea.h"

REGISTER_COMPONENT(UIDynamicScrollView, Component, mDirection, mViewportRect, mContentRect, mItemPrototype,
                   mColumnCount, mAddedSeedCount)

void UIDynamicScrollView::Make(int count, FillAction fill) {
    mAction_Update = std::move(fill);
    // Measured before the content is resized, because EndPosition depends on its size. With a
    // viewport of 500, content of 1000 and items of 100, the end is -500; a position of -460 is
    // within half an item of it, so the list sticks to the new end.
    const bool wasAtEnd = Position() < 0 && Position() - EndPosition() <= ItemSize() / 2;
    mCurrItemCount = std::max(count, 0);
    // MakeSeed must run before ResizeContent, which divides by the column count that MakeSeed
    // raises to at least 1.
    MakeSeed();
    ResizeContent();
    SetPosition(wasAtEnd ? EndPosition() : Position());
    Refresh();
}

void UIDynamicScrollView::MoveToLastPos() {
    JumpTo(EndPosition());
}

// Puts the item's row at the start of the viewport, or as near as the end allows. With 3 columns
// and items of 100, item 7 is in row 2, at -200.
void UIDynamicScrollView::MoveToItemIndex(int itemIndex) {
    const int row = itemIndex / std::max(mColumnCount, 1);
    JumpTo(-ItemSize() * row);
}

Node* UIDynamicScrollView::GetFirstItemObject() const {
    return mContainers.empty() ? nullptr : mContainers.front().items.front().Get();
}

Node* UIDynamicScrollView::GetItemObject(int itemIndex) const {
    // Packs exist only once MakeSeed has made the column count at least 1, so this check also
    // guards the division below.
    if (mContainers.empty() || itemIndex < 0) return nullptr;
    const int pack = itemIndex / mColumnCount - mNextInsertItemNo;
    return pack >= 0 && pack < std::ssize(mContainers) ? mContainers[pack].items[itemIndex % mColumnCount].Get()
                                                       : nullptr;
}

void UIDynamicScrollView::OnUpdate() {
    if (mContainers.empty()) return;
    const float firstVisibleRow = -Position() / ItemSize();

    // Up to two spare rows stay before the viewport.
    while (firstVisibleRow - mNextInsertItemNo > 2) {
        std::ranges::rotate(mContainers, mContainers.begin() + 1);
        // The pack that showed row n now shows row n + size. With 8 packs from row 0 and 2.5 rows
        // scrolled past, row 0's pack becomes row 8 and the first row becomes 1.
        ShowRow(mContainers.back(), mNextInsertItemNo++ + static_cast<int>(mContainers.size()));
    }
    // Pulling the list past its start makes this row negative; ShowRow hides the items of such a
    // row.
    while (firstVisibleRow < mNextInsertItemNo) {
        std::ranges::rotate(mContainers, mContainers.end() - 1);
        ShowRow(mContainers.front(), --mNextInsertItemNo);
    }
}

void UIDynamicScrollView::MakeSeed() {
    if (std::exchange(mIsMakeSeed, true)) return;
    mColumnCount = std::max(mColumnCount, 1);
    mItemPrototype->SetActive(false);
    if (ItemSize() <= 0) return;

    // The default of 3 covers the two spare rows that OnUpdate leaves in front, and the part of a
    // row that the cast cuts off. With fewer, a gap could show at the far end.
    const int rowCount = mAddedSeedCount + static_cast<int>(mViewportRect->Size()[Axis()] / ItemSize());
    const int across = 1 - Axis();
    for (int row = 0; row < rowCount; ++row) {
        ItemPack& pack = mContainers.emplace_back();
        for (int column = 0; column < mColumnCount; ++column) {
            Node* item = pack.items.emplace_back(mItemPrototype->Clone(mContentRect));
            item->SetName(fmt::format("{0}_{1}", row, column));
            Vec2 position;
            // Centres the columns: 3 columns of width 100 in a vertical list lie at -100, 0 and
            // 100.
            position[across] = Sign() * mItemPrototype->Size()[across] * ((mColumnCount - 1) / 2.f - column);
            item->SetAnchoredPosition(position);
        }
    }
}

void UIDynamicScrollView::ResizeContent() {
    // Rounds up, so 7 items in 3 columns take (7 + 2) / 3 = 3 rows.
    const int rows = (mCurrItemCount + mColumnCount - 1) / mColumnCount;
    Vec2 size = mContentRect->Size();
    size[Axis()] = ItemSize() * rows;
    mContentRect->SetSize(size);
}

void UIDynamicScrollView::Refresh() {
    if (mContainers.empty()) return;
    mNextInsertItemNo = static_cast<int>(-Position() / ItemSize());
    for (int i = 0; i < std::ssize(mContainers); ++i) ShowRow(mContainers[i], mNextInsertItemNo + i);
}

void UIDynamicScrollView::ShowRow(const ItemPack& pack, int row) {
    int index = row * mColumnCount;
    for (Node* item : pack.items) {
        Vec2 position = item->AnchoredPosition();
        position[Axis()] = Sign() * ItemSize() * row;
        item->SetAnchoredPosition(position);
        // Hides the places past the last item: of 7 items in 3 columns, row 2 shows item 6 and
        // hides two objects. The fill action runs only for items shown.
        item->SetActive(index >= 0 && index < mCurrItemCount);
        if (item->IsActiveSelf()) Invoke(mAction_Update, index, item);
        ++index;
    }
}

void UIDynamicScrollView::JumpTo(float position) {
    if (auto* area = GetComponent<ScrollArea>()) area->StopMovement();
    SetPosition(position);
    Refresh();
}

void UIDynamicScrollView::SetPosition(float position) {
    Vec2 anchored = mContentRect->AnchoredPosition();
    // Keeps the position between the end and 0. When the content is shorter than the viewport,
    // EndPosition is positive and the result is 0.
    anchored[Axis()] = Sign() * std::min(0.f, std::max(position, EndPosition()));
    mContentRect->SetAnchoredPosition(anchored);
}
