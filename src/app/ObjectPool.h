/*
 * Three pools built on UseCountStack, which keeps the free objects and calls back for a new one
 * when needed. New objects come from the caller's factory and are put under the pool's root. The
 * dictionary pool forwards each call to the ObjectPool of its key, so there an object must go back
 * under the key it was taken with.
 */
#pragma once

#include <functional>
#include <map>

#include "app/UseCountStack.h"
#include "engine/scene/Node.h"

// A pool that a factory fills. It hides what is given back, and leaves showing to the taker.
template <class T>
class ObjectPoolSimple {
public:
    using Factory = std::function<T*(ObjectPoolSimple&)>;

    void Init(Node* root, Factory factory, int preMakeCount = 0) {
        _rootTrans = root;
        _factory = std::move(factory);
        for (int i = 0; i < preMakeCount; ++i) {
            // A factory may return null. That object is skipped, so fewer than `preMakeCount` may
            // be ready.
            if (T* obj = MakeNew()) {
                // AddFree takes the object without passing through Push, so it is hidden here.
                obj->GetNode()->SetActive(false);
                _objects.AddFree(obj);
            }
        }
    }

    T* Pop() {
        return _objects.Take([this] { return MakeNew(); });
    }

    // The object must not be null. It stays under whatever parent the taker gave it, since only
    // new objects are moved to the root.
    void Push(T* obj) {
        obj->GetNode()->SetActive(false);
        _objects.GiveBack(obj);
    }

private:
    T* MakeNew() {
        // The factory gets the pool itself, so that what it makes can later give itself back.
        T* obj = _factory(*this);
        if (obj) obj->GetNode()->SetParent(_rootTrans);
        return obj;
    }

    Handle<Node> _rootTrans;
    Factory _factory;
    UseCountStack<T> _objects;
};

// The same, with a factory that is told a key. Objects made in advance are made for the default key.
template <class TKey, class T>
class ObjectPool {
public:
    using Factory = std::function<T*(const TKey&, ObjectPool&)>;

    void Init(Node* root, Factory factory, TKey key, int preMakeCount = 0) {
        _rootTrans = root;
        _factory = std::move(factory);
        // Only Key() reads this. Pop hands the factory the key of its own call.
        _key = std::move(key);
        for (int i = 0; i < preMakeCount; ++i) {
            if (T* obj = MakeNew(TKey{})) {
                obj->GetNode()->SetActive(false);
                _objects.AddFree(obj);
            }
        }
    }

    const TKey& Key() const { return _key; }
    int UseCount() const { return _objects.UseCount(); }

    // The key matters only when an object has to be made; a free one is handed out whatever key it
    // was made for. Use one key for each pool, as ObjectDictionaryPool does.
    T* Pop(const TKey& key) {
        return _objects.Take([&] {
            T* obj = MakeNew(key);
            // Set after MakeNew has changed the parent, so the scale is 1 relative to the root. A
            // reused object does not pass here.
            if (obj) obj->GetNode()->SetLocalScale({1, 1});
            return obj;
        });
    }

    void Push(T* obj) {
        obj->GetNode()->SetActive(false);
        _objects.GiveBack(obj);
    }

private:
    T* MakeNew(const TKey& key) {
        T* obj = _factory(key, *this);
        if (obj) obj->GetNode()->SetParent(_rootTrans);
        return obj;
    }

    Handle<Node> _rootTrans;
    Factory _factory;
    TKey _key{};
    UseCountStack<T> _objects;
};

// An ObjectPool for each key, made when the key is first used.
template <class TKey, class T>
class ObjectDictionaryPool {
public:
    using Pool = ObjectPool<TKey, T>;

    void Init(Node* root, Pool::Factory factory) {
        _rootTrans = root;
        _factory = std::move(factory);
    }

    T* Pop(const TKey& key) { return PoolOf(key).Pop(key); }
    void Push(const TKey& key, T* obj) { PoolOf(key).Push(obj); }

private:
    Pool& PoolOf(const TKey& key) {
        // Makes the pool in place and only for a new key, so Init runs once for each pool. Map
        // entries do not move, so the pool reference that a factory receives stays valid as other
        // keys are added.
        const auto [entry, isNew] = _poolDic.try_emplace(key);
        if (isNew) entry->second.Init(_rootTrans, _factory, key);
        return entry->second;
    }

    Handle<Node> _rootTrans;
    Pool::Factory _factory;
    std::map<TKey, Pool> _poolDic;
};
