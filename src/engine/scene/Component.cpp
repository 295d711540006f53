/*
 * Turns changes of a node's visibility into hook calls, and makes components by registered name.
 */
#include "engine/scene/Component.h"

#include <map>

#include "engine/scene/World.h"

namespace {

auto& Factories() {
    // Local to the function, so that it exists when static initialisers in other source files
    // register their classes.
    static std::map<std::string_view, ComponentRegistry::Factory> factories;
    return factories;
}

}  // namespace

Task<> Component::StartCoroutine(Routine routine) {
    if (!IsActiveInTree()) return {};
    return std::move(routine).Start(_routines.GetLife());
}

void Component::FollowNode() {
    if (IsActiveInTree() && !_isCreated) {
        _isCreated = true;
        Guarded([this] { OnCreate(); });
    }
    if (IsActiveInTree() == _isEnabled) return;

    // Changed before the hook runs, so that a hook which shows or hides the node again finds the
    // flag up to date.
    _isEnabled = !_isEnabled;
    if (_isEnabled) {
        World::ListForUpdates(*this);
        Guarded([this] { OnEnable(); });
    } else {
        Guarded([this] { OnDisable(); });
    }
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second();
}

void ComponentRegistry::Add(std::string_view name, Factory factory) {
    Factories().emplace(name, factory);
}
