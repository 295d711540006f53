#pragma once

#include "engine/scene/Component.h"

// Carried by every object that ResourceManager instantiates.
class ResourceAsset : public Component {
    COMPONENT(ResourceAsset)

public:
    bool IsFromAddressable = false;

    Node* Tr() const { return GetNode(); }
    // Tr is always the object's own node, so there is nothing to refresh.
    void SetTransform() {}
    void SetParent(Node* InParent) { Tr()->SetParent(InParent); }
    void SetPos(Vec2 InPos) { Tr()->SetPosition(InPos); }
    void SetLocalPos(Vec2 InPos) { Tr()->SetLocalPosition(InPos); }
    void SetLocalScale(Vec2 InScale) { Tr()->SetLocalScale(InScale); }

    template <class T>
    T* AddComponent() {
        return Tr()->AddComponent<T>();
    }
};
