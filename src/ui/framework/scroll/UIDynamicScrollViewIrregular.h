#pragma once

#include <deque>

#include "app/ListObjectPool.h"
#include "engine/animation/Tween.h"

class ScrollArea;

// A log of entries of any height that grows at its end, perhaps up to a limit. Only the entries inside the viewport
// have a view, from one pool for each kind of entry. It follows the end while the player is near it.
class UIDynamicScrollViewIrregular : public Component {
    COMPONENT(UIDynamicScrollViewIrregular)

public:
    // One entry; a subclass carries its content. `id` is its kind, and the index of its views' template.
    class Info {
    public:
        Info(int id, int height) : _ID(id), _Height(height) {}
        virtual ~Info() = default;

        int GetID() const { return _ID; }
        int GetHeight() const { return _Height; }
        void SetHeight(int height) { _Height = height; }

        // Its top in the content: 0 for the first entry, negative below.
        int GetCurrentPos() const { return _CurrentPos; }
        void SetCurrentPos(int position) { _CurrentPos = position; }
        bool GetReserveDestroy() const { return _ReserveDestroy; }
        void SetReserveDestroy(bool isReserved) { _ReserveDestroy = isReserved; }

    private:
        int _ID;
        int _Height;
        int _CurrentPos = 0;
        bool _ReserveDestroy = false;
    };

    using InfoList = std::deque<std::shared_ptr<Info>>;

    // The view of an entry, anchored and pivoted at the content's top.
    class Item : public Component {
    public:
        int PoolIndex = 0;

        virtual void OnPop(const std::shared_ptr<Info>& info, int /*itemWidth*/) { _Info = info; }
        virtual void OnPush() { _Info = nullptr; }

        void SetPosition(float x, float y) { GetNode()->SetAnchoredPosition({x, y}); }
        Info* GetInfo() const { return _Info.get(); }

    private:
        std::shared_ptr<Info> _Info;
    };

    // A limit of 0 is none.
    void Init(int limitCount, int itemWidth);
    void Make(InfoList entries, bool moveToLast);
    void AddLast(std::shared_ptr<Info> entry);
    void ClearItem();

    Node* ViewportRect() const { return mViewportRect; }

protected:
    void OnCreate() override;

private:
    static constexpr float FOLLOW_DISTANCE = 400;
    static constexpr float FOLLOW_SECONDS = 0.35f;

    void AddLastLimit();
    void LayOutEntries();
    void FollowEnd();

    // Gives a view to exactly the entries inside the viewport.
    void UpdateViews();
    void Hide(Item& view);

    float ScrollY() const { return mContentRect->AnchoredPosition().y; }
    float EndY() const { return mContentRect->Size().y - mViewportRect->Size().y; }

    Handle<ScrollArea> mScrollRect;
    Handle<Node> mViewportRect;
    Handle<Node> mContentRect;
    int mPaddingY = 0;
    ListObjectPool<Item> _Pool_Item;
    InfoList _InfoList;
    std::vector<Handle<Item>> _ItemList;
    int mLimitCount = 0;
    int mItemWidth = 0;
    Tween _Tween;
};
