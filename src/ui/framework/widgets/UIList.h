#pragma once

#include "engine/scene/Component.h"

// What a row of a UIList knows about its use.
struct IUIListItem {
    bool IsActiveInList = false;
    int IndexInList = -1;
};

// A varying number of like rows, as a member of a screen. The prefab gives one row, which is row 0 and the template for
// more; rows that a fill does not need are hidden and kept.
template <class T>
class UIList {
public:
    using RowAction = std::function<void(int, T*)>;

    FIELDS(_baseItem, _gridParent);

    // Shows `count` rows and calls `onSet` on each, then refreshes. `onRefresh` is kept for later refreshes.
    void Set(int count, const RowAction& onSet, RowAction onRefresh = nullptr) {
        if (!_isInit) {
            if (!_baseItem || !_gridParent) return;
            _baseItem->GetNode()->SetParent(_gridParent, Node::Keep::Local);
            _itemList.push_back(_baseItem);
            _isInit = true;
        }
        _onRefresh = std::move(onRefresh);
        for (const Handle<T>& row : _itemList) Use(*row, -1);
        for (int i = 0; i < count; ++i) {
            if (i == std::ssize(_itemList)) _itemList.emplace_back(Clone(_baseItem, _gridParent));
            Use(*_itemList[i], i);
            if (onSet) onSet(i, _itemList[i]);
        }
        Refresh();
    }

    void Refresh() const { Execute(_onRefresh); }

    // On every row in use. The action may fill the list anew.
    void Execute(RowAction action) const {
        for (size_t i = 0; action && i < _itemList.size(); ++i) {
            if (T* row = _itemList[i]; row && row->IsActiveInList) action(row->IndexInList, row);
        }
    }

    T* GetItem(int index) const {
        for (T* row : _itemList) {
            if (row && row->IndexInList == index) return row;
        }
        return nullptr;
    }

private:
    static void Use(T& row, int index) {
        row.IndexInList = index;
        row.IsActiveInList = index >= 0;
        row.SetActive(index >= 0);
    }

    Handle<T> _baseItem;
    Handle<Node> _gridParent;
    bool _isInit = false;
    std::vector<Handle<T>> _itemList;
    RowAction _onRefresh;
};
