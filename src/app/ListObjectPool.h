#pragma once

#include "app/UseCountStack.h"
#include "engine/scene/Component.h"

// The copies of one prototype of a ListObjectPool.
template <class T>
class ListObjectPoolUnit {
public:
    void Init(int poolIndex, Node* root, T* prototype) {
        _poolIndex = poolIndex;
        if (!_rootTrans) _rootTrans = root;
        if (!_protoTypeObject) _protoTypeObject = prototype;
        if (_protoTypeObject) _protoTypeObject->GetNode()->SetActive(false);
    }

    int PoolIndex() const { return _poolIndex; }

    T* Pop() {
        return _objects.Take([this] { return MakeNew(); });
    }

    void Push(T* obj) { _objects.GiveBack(obj); }
    T* MakeNew() const { return _rootTrans ? Clone(_protoTypeObject, _rootTrans) : nullptr; }

private:
    Handle<Node> _rootTrans;
    Handle<T> _protoTypeObject;
    int _poolIndex = 0;
    UseCountStack<T> _objects;
};

// The rows of a scroll list: a pool for each prototype. It neither shows nor hides what passes through; the list does.
template <class T>
class ListObjectPool {
public:
    Handle<Node> RootTrans;
    std::vector<Handle<T>> ProtoTypeObject;
    FIELDS(RootTrans, ProtoTypeObject);

    // A second call adds pools for the prototypes added since.
    void Init() {
        for (size_t i = 0; i < ProtoTypeObject.size(); ++i) {
            if (i == _poolList.size()) _poolList.emplace_back();
            _poolList[i].Init(static_cast<int>(i), RootTrans, ProtoTypeObject[i]);
        }
    }

    T* Pop(int index) { return HasPool(index) ? _poolList[index].Pop() : nullptr; }

    void Push(int index, T* obj) {
        if (HasPool(index)) _poolList[index].Push(obj);
    }

private:
    bool HasPool(int index) const { return index >= 0 && index < std::ssize(_poolList); }

    std::vector<ListObjectPoolUnit<T>> _poolList;
};
