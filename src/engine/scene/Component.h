#pragma once

#include "engine/core/Action.h"
#include "engine/core/Task.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

struct SceneVisit;

// Behaviour attached to a node. The hooks run in this order:
//
//   OnCreate   once, when the node is first shown; children before their parents
//   OnEnable   whenever it is shown
//   OnStart    once, before its first OnUpdate
//   OnUpdate   every frame while it is shown
//   OnDisable  whenever it is hidden, and before it is destroyed
//   OnDestroy  once, if it was ever created
//
// A class that prefabs name, or that is cloned, says COMPONENT in its body and REGISTER_COMPONENT in its source file.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;

    // Null only inside the constructor.
    Node* GetNode() const { return _node; }
    const std::string& Name() const { return _node->Name(); }

    // These act on the node.
    void SetActive(bool active) { _node->SetActive(active); }
    bool IsActiveSelf() const { return _node->IsActiveSelf(); }
    bool IsActiveInTree() const { return _node->IsActiveInTree(); }

    template <class T>
    T* GetComponent() const {
        return _node->GetComponent<T>();
    }

    // Runs the routine's first step now, and the rest until this component is hidden. A hidden component starts
    // nothing and returns an empty task.
    Task<> StartCoroutine(Routine routine);
    void StopAllCoroutines() { _routines.Renew(); }

    virtual std::string_view ClassName() const { return {}; }
    virtual void ListFields(FieldList&) {}

    // For the content check: adds what is wrong with the values that a prefab gave.
    virtual void Check(std::vector<std::string>& /*problems*/) const {}

    // For the engine's own components: adds what this one draws or changes for its subtree.
    virtual void Visit(SceneVisit&) {}

protected:
    // The fields have their values, from a prefab or a clone's source. Runs while hidden, too.
    virtual void OnFieldsSet() {}

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class Prefab;
    friend class World;

    // Those that do not override this are asked only once.
    virtual void OnUpdate() { _wantsUpdates = false; }

    // Calls the hooks that the node's present visibility asks for.
    void FollowNode();

    Node* _node = nullptr;
    Lifetime _routines;
    bool _isCreated = false;
    bool _isEnabled = false;
    bool _isStarted = false;
    bool _wantsUpdates = true;
    bool _isListedForUpdates = false;
};

// Makes components by class name.
class ComponentRegistry {
public:
    using Factory = std::unique_ptr<Component> (*)();

    template <class T>
    static bool Register(std::string_view name) {
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            Add(name, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
        }
        return true;
    }

    // Null for an unknown name.
    static std::unique_ptr<Component> Create(std::string_view name);

private:
    static void Add(std::string_view name, Factory factory);
};

// The first line of a component's body.
#define COMPONENT(Class)                          \
public:                                           \
    std::string_view ClassName() const override { \
        return #Class;                            \
    }                                             \
    void ListFields(FieldList& fields) override;  \
                                                  \
private:                                          \
    static const bool _isRegistered;

// In the source file: the class, its base class, and the members that prefabs set (see Fields.h).
#define REGISTER_COMPONENT(Class, Base, ...)                                      \
    const bool Class::_isRegistered = ComponentRegistry::Register<Class>(#Class); \
    void Class::ListFields(FieldList& fields) {                                   \
        Base::ListFields(fields);                                                 \
        ADD_FIELDS(fields, __VA_ARGS__);                                          \
    }

// A copy of the component's node with its subtree, as the last child of `parent`.
template <std::derived_from<Component> T>
T* Clone(T* source, Node* parent) {
    return source ? source->GetNode()->Clone(parent)->template GetComponent<T>() : nullptr;
}

template <std::derived_from<Component> T>
T* Clone(const Handle<T>& source, Node* parent) {
    return Clone(source.Get(), parent);
}
