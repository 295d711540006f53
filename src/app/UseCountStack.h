#pragma once

#include <vector>

#include "engine/core/Handle.h"

// The store of the pools that reuse the object given back last. It counts the objects in use without knowing which they
// are: the slots above the count hold the free ones.
template <class T>
class UseCountStack {
public:
    int UseCount() const { return static_cast<int>(_useCount); }
    void AddFree(T* obj) { _objectList.emplace_back(obj); }

    // A free object, or else what `make` gives, which may be null.
    T* Take(const auto& make) {
        while (_useCount < _objectList.size() && !_objectList[_useCount]) {
            _objectList.erase(_objectList.begin() + _useCount);
        }
        if (_useCount == _objectList.size()) {
            T* made = make();
            if (!made) return nullptr;
            AddFree(made);
        }
        return _objectList[_useCount++];
    }

    void GiveBack(T* obj) {
        if (_useCount == 0) return AddFree(obj);
        _objectList[--_useCount] = obj;
    }

private:
    std::vector<Handle<T>> _objectList;
    size_t _useCount = 0;
};
