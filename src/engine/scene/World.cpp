/*
 * Owns the node tree and does the engine's work on it in each frame. UpdateComponents starts and
 * updates the listed components, and EndFrame then destroys the queued nodes and swaps the scene
 * if one was requested. Both lists hold handles, so an entry whose object has gone reads as empty
 * and is passed over. Destruction and scene changes wait in the variables below until the hooks of
 * the frame have run.
 */
#include "engine/scene/World.h"

#include <optional>
#include <utility>

#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace {

struct SceneRequest {
    std::string name;
    Action onLoaded;
};

std::vector<Handle<Component>> updating;
std::vector<Handle<Node>> doomed;
std::optional<SceneRequest> requestedScene;
Action onSceneStarted;
std::string sceneName;

}  // namespace

Node& World::Root() {
    // Never deleted, so the tree has no static destructor that could run at exit. The root has no
    // parent to make it active, hence the flag set by hand.
    static Node* const root = [] {
        Node* node = new Node;
        node->_isActiveInTree = true;
        return node;
    }();
    return *root;
}

Node& World::Workshop() {
    static Node* const workshop = new Node;
    return *workshop;
}

void World::LoadScene(std::string name, Action onLoaded) {
    requestedScene = {std::move(name), std::move(onLoaded)};
}

bool World::IsSceneChanging() {
    return requestedScene.has_value();
}

const std::string& World::SceneName() {
    return sceneName;
}

void World::UpdateComponents() {
    // By index: hooks show further components, which then join the same pass.
    for (size_t i = 0; i < updating.size(); ++i) {
        Component* component = updating[i];
        // The flag goes up before the hook runs, so a component gets OnStart at most once.
        if (component && component->_isEnabled && !std::exchange(component->_isStarted, true)) {
            Guarded([component] { component->OnStart(); });
        }
    }
    // Emptied before the call, so it runs once for each loaded scene.
    Guarded([] { Invoke(std::exchange(onSceneStarted, nullptr)); });

    for (size_t i = 0; i < updating.size(); ++i) {
        Component* component = updating[i];
        // A component first listed by an OnUpdate in this loop is not started yet, so it waits for
        // the next frame.
        if (component && component->_isEnabled && component->_isStarted)
            Guarded([component] { component->OnUpdate(); });
    }
    // The flag must follow membership: a component that is dropped here can be listed again later
    // only because its flag is cleared.
    std::erase_if(updating, [](const Handle<Component>& component) {
        if (!component) return true;
        component->_isListedForUpdates = component->_isEnabled && component->_wantsUpdates;
        return !component->_isListedForUpdates;
    });
}

void World::EndFrame() {
    DestroyPending();
    if (!requestedScene) return;

    // Taken out first, so a LoadScene called during the teardown below is kept for the end of the
    // next frame.
    SceneRequest request = *std::exchange(requestedScene, std::nullopt);
    const Prefab* scene = Assets::LoadScene(request.name);
    // If loading fails, the current scene stays and onLoaded is dropped.
    if (!scene) return;
    for (Node* node : Root().Children()) {
        if (!node->_isKeptAcrossScenes) node->Destroy();
    }
    // The old scene's nodes are gone before the new ones are made.
    DestroyPending();
    sceneName = request.name;
    onSceneStarted = std::move(request.onLoaded);
    scene->Instantiate(nullptr);
}

void World::Clear() {
    // Repeated because the hooks that run on destruction may add new top-level nodes.
    while (Root().ChildCount() > 0) {
        // Scene objects first, then the long-lived ones from the newest, which may need the older ones to the last.
        std::vector<Node*> nodes = Root().Children();
        std::ranges::reverse(nodes);
        // Stable, so the reversed order survives in both groups: kept A and B with scene nodes C
        // and D, ordered A C B D, are destroyed as D C B A.
        std::ranges::stable_partition(nodes, [](const Node* node) { return !node->_isKeptAcrossScenes; });
        for (Node* node : nodes) node->Destroy();
        DestroyPending();
    }
    updating.clear();
    requestedScene.reset();
    onSceneStarted = nullptr;
    sceneName.clear();
}

void World::ListForUpdates(Component& component) {
    if (component._wantsUpdates && !std::exchange(component._isListedForUpdates, true))
        updating.emplace_back(&component);
}

void World::DestroyLater(Node& node) {
    doomed.emplace_back(&node);
}

void World::DestroyPending() {
    // By index, because NotifyDestroyed may queue more nodes, which are then destroyed in the same
    // pass.
    for (size_t i = 0; i < doomed.size(); ++i) {
        Node* node = doomed[i];
        // Empty for a node queued twice or one that went with its parent.
        if (!node) continue;
        node->NotifyDestroyed();

        // Every handle into the subtree goes empty before the first destructor runs.
        const auto endLives = [](const auto& self, Node& dying) -> void {
            dying.EndLife();
            for (const auto& component : dying._components) component->EndLife();
            for (const auto& child : dying._children) self(self, *child);
        };
        // Owns the subtree until the end of this turn of the loop, so the destructors run after
        // endLives.
        const std::unique_ptr<Node> detached = node->Detach();
        endLives(endLives, *detached);
    }
    doomed.clear();
}
