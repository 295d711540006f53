#pragma once

#include "engine/scene/Component.h"

// A platform service, reached as `T::Inst->`. It is made on first use, on a node called `T::NAME`, and outlives every
// scene.
template <class T>
class VazBase : public Component {
public:
    class Instance {
    public:
        T* Get() {
            if (!_service) {
                Node* node = Node::Create(T::NAME);
                node->KeepAcrossScenes();
                _service = node->AddComponent<T>();
            }
            return _service;
        }

        T* operator->() { return Get(); }

    private:
        Handle<T> _service;
    };

    static inline Instance Inst;
};
