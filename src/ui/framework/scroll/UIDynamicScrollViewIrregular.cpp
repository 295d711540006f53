/*
 * Keeps all entries as data and lends pooled views to those in sight. Each change to the entries
 * is followed by LayOutEntries, which sets positions and content height, and then by UpdateViews,
 * which matches views to the viewport. Scrolling needs only UpdateViews. A view holds its entry by
 * shared pointer, so an entry dropped from the list lives until its view is hidden.
 */
#include "ui/framework/scroll/UIDynamicScrollViewIrregular.h"

#include "engine/canvas/ScrollArea.h"

REGISTER_COMPONENT(UIDynamicScrollViewIrregular, Component, mScrollRect, mViewportRect, mContentRect, mPaddingY,
                   _Pool_Item)

void UIDynamicScrollViewIrregular::OnCreate() {
    mScrollRect->ValueChanged.Subscribe(this, [this](float) { UpdateViews(); });
}

// The width reaches a view only through OnPop, so views already on the screen keep the one they
// were given.
void UIDynamicScrollViewIrregular::Init(int limitCount, int itemWidth) {
    mLimitCount = limitCount;
    mItemWidth = itemWidth;
    _Pool_Item.Init();
}

void UIDynamicScrollViewIrregular::Make(InfoList entries, bool moveToLast) {
    ClearItem();
    // A follow still under way would pull the new content away from the position set below.
    _Tween.Kill();
    _InfoList = std::move(entries);
    LayOutEntries();
    mContentRect->SetAnchoredPosition({0, moveToLast ? std::max(EndY(), 0.f) : 0});
    UpdateViews();
}

void UIDynamicScrollViewIrregular::AddLast(std::shared_ptr<Info> entry) {
    // Makes room before the new entry is added, so the count stays at the limit. A limit above 0
    // also ensures that there is an oldest entry to drop.
    if (mLimitCount > 0 && std::ssize(_InfoList) >= mLimitCount) AddLastLimit();
    _InfoList.push_back(std::move(entry));
    LayOutEntries();
    UpdateViews();
    FollowEnd();
}

// Takes away the views only: the entries stay, and those in sight get views again at the next
// UpdateViews.
void UIDynamicScrollViewIrregular::ClearItem() {
    for (Item* view : std::exchange(_ItemList, {})) Hide(*view);
}

// Drops the oldest entry, and scrolls back by as much, so that what is on the screen stays in place.
void UIDynamicScrollViewIrregular::AddLastLimit() {
    // The entry is about to leave the list but may still have a view; this mark makes UpdateViews
    // take that view back.
    _InfoList.front()->SetReserveDestroy(true);
    mContentRect->SetAnchoredPosition({0, std::max(ScrollY() - mPaddingY - _InfoList.front()->GetHeight(), 0.f)});
    _InfoList.pop_front();
}

void UIDynamicScrollViewIrregular::LayOutEntries() {
    int sum = 0;
    for (const auto& entry : _InfoList) {
        // With heights 100 and 50 and a padding of 10, the entries start at 0 and -110, and the
        // content is 160 high, without padding after the last.
        entry->SetCurrentPos(-sum);
        sum += entry->GetHeight() + mPaddingY;
    }
    mContentRect->SetSize({mContentRect->Size().x, static_cast<float>(std::max(sum - mPaddingY, 0))});
}

void UIDynamicScrollViewIrregular::FollowEnd() {
    // Content that fits the viewport has nothing to follow. The distance is measured with the new
    // entry laid out, so its height counts: with the end at 900, a scroll of 600 follows and one
    // of 450 stays.
    if (EndY() <= 0 || EndY() - ScrollY() >= FOLLOW_DISTANCE) return;
    mScrollRect->StopMovement();
    _Tween.Kill();
    _Tween = Tween::AnchoredMove(mContentRect, {0, EndY()}, FOLLOW_SECONDS);
}

void UIDynamicScrollViewIrregular::UpdateViews() {
    // Entry positions fall below 0 while the scroll rises. A scroll of 200 in a viewport of 600
    // shows -200 to -800, so an entry from -150 to -250 is partly visible and counts.
    const float top = -ScrollY();
    const float bottom = top - mViewportRect->Size().y;
    const auto isVisible = [&](const Info& entry) {
        return !entry.GetReserveDestroy() && entry.GetCurrentPos() >= bottom &&
               entry.GetCurrentPos() - entry.GetHeight() <= top;
    };

    // Hiding comes first, so the views it frees can be popped again below. Each shown view needs
    // its entry here, so an override of OnPop must call the base.
    std::erase_if(_ItemList, [&](Item* view) {
        if (isVisible(*view->GetInfo())) return false;
        Hide(*view);
        return true;
    });
    for (const auto& entry : _InfoList) {
        if (!isVisible(*entry)) continue;
        const auto shown = std::ranges::find_if(_ItemList, [&](Item* view) { return view->GetInfo() == entry.get(); });
        Item* view = shown != _ItemList.end() ? shown->Get() : _Pool_Item.Pop(entry->GetID());
        if (!view) continue;
        // A view already shown is moved too, since a dropped entry shifts all those after it.
        view->SetPosition(0, entry->GetCurrentPos());
        if (shown != _ItemList.end()) continue;
        view->PoolIndex = entry->GetID();
        view->OnPop(entry, mItemWidth);
        view->SetActive(true);
        _ItemList.emplace_back(view);
    }
}

void UIDynamicScrollViewIrregular::Hide(Item& view) {
    view.OnPush();
    view.SetActive(false);
    // The pool is chosen by the stored PoolIndex because OnPush has already let go of the entry.
    _Pool_Item.Push(view.PoolIndex, &view);
}
