#pragma once

#include <map>

#include "engine/core/Task.h"
#include "engine/scene/Node.h"

// The figures that a screen has spawned, one for each prefab. One that is still loading counts, so an opening that is
// abandoned halfway leaves no twin behind.
class CostumeFigures {
public:
    using Spawning = Task<Handle<Node>>;

    // The figure of this path, for which `spawn` is called if there is none, or if the last try failed.
    Spawning GetOrSpawn(const std::string& path, const std::function<Spawning()>& spawn);
    bool IsLoading() const;
    void SetActive(bool isShown) const;

private:
    std::map<std::string, Spawning> _figures;
};
