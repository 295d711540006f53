#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace pugi {
class xml_document;
}

// A mistake in a prefab's file. The message starts with its place.
struct PrefabError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The description of a subtree, from which any number of instances can be made. docs/prefabs.md explains the format.
class Prefab {
public:
    // `file` names the text in messages, and its stem is the root's name. Throws PrefabError.
    Prefab(std::string_view file, std::string_view xml);
    ~Prefab();

    // A new instance as the last child of `parent`, or at the top level. A failure is a logged error and null.
    Node* Instantiate(Node* parent) const;

    template <class T>
    T* Instantiate(Node* parent) const {
        Node* node = Instantiate(parent);
        return node ? node->GetComponent<T>() : nullptr;
    }

    // Everything that is wrong with it, each with its place. No component is created in the process.
    std::vector<std::string> Check() const;

private:
    class Builder;

    std::unique_ptr<pugi::xml_document> _document;
};
