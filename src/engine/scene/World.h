#pragma once

#include <string>

#include "engine/core/Action.h"
#include "engine/scene/Node.h"

// The one scene tree. Its top-level nodes belong to the current scene unless they are kept across scenes.
class World {
public:
    // The nameless parent of the top-level nodes.
    static Node& Root();

    // Replaces the current scene by assets/scenes/<name>.xml at the end of the frame. `onLoaded` runs in the next
    // frame, after the new components' OnStart.
    static void LoadScene(std::string name, Action onLoaded = nullptr);
    static bool IsSceneChanging();
    static const std::string& SceneName();

    // Among the nodes that are shown.
    template <class T>
    static std::vector<T*> FindAll() {
        return Root().GetComponentsInChildren<T>();
    }

    template <class T>
    static T* Find() {
        return Root().GetComponentInChildren<T>();
    }

    static int NodeCount() { return _nodeCount; }

    // The engine's part of a frame.
    static void UpdateComponents();
    static void EndFrame();

    // Destroys every node at once.
    static void Clear();

private:
    friend class Component;
    friend class Node;
    friend class Prefab;

    // A parent outside the tree, never shown, under which instances are put together.
    static Node& Workshop();

    static void ListForUpdates(Component& component);
    static void DestroyLater(Node& node);
    static void DestroyPending();

    static inline int _nodeCount = 0;
};
