#pragma once

#include <algorithm>
#include <deque>
#include <functional>

#include "app/ResourceManager.h"

// The pool for scene objects that come and go: copies of one hidden template, shown when taken and hidden under the
// template's parent when given back, and reused oldest first. The scene owns the objects; those that die with a foreign
// parent are forgotten. Callbacks may take and give back.
template <class T>
class CommonPool : public Object {
public:
    using Callback = std::function<void(T*)>;
    using Predicate = std::function<bool(T*)>;

    // True once an Init has finished, with a template or without.
    bool IsInit = false;

    void Init(T* baseObj, Callback onInit = nullptr, Callback onPop = nullptr, Callback onPush = nullptr) {
        SetCallbacks(std::move(onInit), std::move(onPop), std::move(onPush));
        _baseObject = baseObj;
        if (baseObj) {
            if (!_baseParent) _baseParent = baseObj->GetNode()->Parent();
            Park(baseObj);
            _baseLocalPos = baseObj->GetNode()->LocalPosition();
        }
        IsInit = true;
    }

    // From the objects already shown under a parent: the first is the template, and the rest are given back.
    void Init(Node* baseParent, Callback onInit = nullptr, Callback onPop = nullptr, Callback onPush = nullptr) {
        SetCallbacks(std::move(onInit), std::move(onPop), std::move(onPush));
        _baseParent = baseParent;
        const std::vector<T*> found = baseParent ? baseParent->GetComponentsInChildren<T>() : std::vector<T*>();
        if (!found.empty()) {
            _baseObject = found.front();
            found.front()->GetNode()->SetActive(false);
            for (size_t i = 1; i < found.size(); ++i) Push(found[i]);
        }
        IsInit = true;
    }

    // From a prefab.
    Task<> InitAsync(std::string path, Node* parent, Callback onInit = nullptr, Callback onPop = nullptr,
                     Callback onPush = nullptr) {
        SetCallbacks(std::move(onInit), std::move(onPop), std::move(onPush));
        _baseParent = parent;
        const auto discardIfUnwanted = [pool = GetLife()](ResourceAsset* asset) {
            if (!pool.IsAlive()) asset->Tr()->Destroy();
        };
        const Handle<T> loaded =
            co_await ResourceManager::Inst->InstantiateAsset<T>(std::move(path), nullptr, discardIfUnwanted);
        if (loaded && parent && !_baseParent) {
            loaded->GetNode()->Destroy();
        } else if (loaded) {
            _baseObject = loaded;
            _baseLocalPos = loaded->GetNode()->LocalPosition();
            Park(loaded);
        }
        IsInit = true;
    }

    // Shown at the template's local position, under `parent` if there is one. Null while there is no template.
    T* Pop(Node* parent = nullptr) {
        T* obj = TakeFree();
        if (!obj) return nullptr;
        Node* node = obj->GetNode();
        if (parent && node->Parent() != parent) node->SetParent(parent);
        // Placed first, so that a layout group above it has the last word.
        node->SetLocalPosition(_baseLocalPos);
        node->SetActive(true);
        Taken().emplace_back(obj);
        Invoke(_onPop, obj);
        return obj;
    }

    // Calls back after hiding. An object that is already free is left alone.
    void Push(T* obj) {
        if (!obj || Holds(_pool, obj)) return;
        Release(obj);
        Invoke(_onPush, obj);
    }

    // Calls back before hiding.
    void PushAll() {
        for (const std::vector<Handle<T>> taken = Taken(); T * obj : taken) {
            if (Holds(_activeObjs, obj)) Invoke(_onPush, obj);
            if (Holds(_activeObjs, obj)) Release(obj);
        }
    }

    // The rest are about the taken objects, in the order they were taken.
    void Execute(const Callback& action) const {
        for (int i = 0; action && i < Count(); ++i) action(_activeObjs[i]);
    }

    T* Find(const Predicate& predicate) const { return Get(FindIndex(predicate)); }

    int FindIndex(const Predicate& predicate) const {
        const auto found = std::ranges::find_if(Taken(), predicate);
        return found == _activeObjs.end() ? -1 : static_cast<int>(found - _activeObjs.begin());
    }

    T* Get(int index) const { return index >= 0 && index < Count() ? _activeObjs[index].Get() : nullptr; }
    int Count() const { return static_cast<int>(Taken().size()); }

    int Count(const Predicate& predicate) const {
        return predicate ? static_cast<int>(std::ranges::count_if(Taken(), predicate)) : Count();
    }

private:
    static bool Holds(const auto& list, const T* obj) {
        return std::ranges::any_of(list, [obj](const Handle<T>& held) { return held.Get() == obj; });
    }

    std::vector<Handle<T>>& Taken() const {
        std::erase_if(_activeObjs, [](const Handle<T>& held) { return !held; });
        return _activeObjs;
    }

    void SetCallbacks(Callback onInit, Callback onPop, Callback onPush) {
        _onInit = std::move(onInit);
        _onPop = std::move(onPop);
        _onPush = std::move(onPush);
    }

    T* TakeFree() {
        while (!_pool.empty()) {
            T* obj = _pool.front();
            _pool.pop_front();
            if (obj) return obj;
        }
        T* copy = Clone(_baseObject, _baseParent);
        if (copy) Invoke(_onInit, copy);
        return copy;
    }

    // Hidden first, so that an object leaving a hidden parent does not start up on the way.
    void Park(T* obj) {
        Node* node = obj->GetNode();
        node->SetActive(false);
        if (node->Parent() != _baseParent) node->SetParent(_baseParent);
    }

    void Release(T* obj) {
        std::erase_if(_activeObjs, [obj](const Handle<T>& held) { return held.Get() == obj; });
        _pool.emplace_back(obj);
        Park(obj);
    }

    Handle<T> _baseObject;
    Handle<Node> _baseParent;
    Vec2 _baseLocalPos;
    Callback _onInit;
    Callback _onPop;
    Callback _onPush;
    mutable std::vector<Handle<T>> _activeObjs;
    std::deque<Handle<T>> _pool;
};
