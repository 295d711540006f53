#pragma once

#include <algorithm>
#include <vector>

// A small set that keeps its items in the order they were added. It searches rather than hashes, so that it can hold
// handles, whose value changes when their object dies. Walk a copy if the walk may change it.
template <class T>
class OrderedSet {
public:
    bool Add(const T& item) {
        if (Contains(item)) return false;
        _list.push_back(item);
        return true;
    }

    bool Remove(T item) { return std::erase(_list, item) > 0; }
    void Clear() { _list.clear(); }
    bool Contains(const T& item) const { return std::find(begin(), end(), item) != end(); }

    // The item added last.
    bool TryPeek(T& item) const {
        item = _list.empty() ? T{} : _list.back();
        return !_list.empty();
    }

    int Count() const { return static_cast<int>(_list.size()); }
    const T& operator[](int index) const { return _list.at(index); }
    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

private:
    std::vector<T> _list;
};
