/*
 * Keeps one spawning task per prefab path, so that requests for a path share a figure, even while
 * it is loading.
 */
#include "ui/lobby/costume/CostumeFigures.h"

#include <algorithm>

namespace {

Node* Arrived(const CostumeFigures::Spawning& spawning) {
    return spawning.IsDone() ? spawning.Result().Get() : nullptr;
}

}  // namespace

CostumeFigures::Spawning CostumeFigures::GetOrSpawn(const std::string& path, const std::function<Spawning()>& spawn) {
    Spawning& figure = _figures[path];
    // A path seen for the first time gets an idle task without a result, so it spawns just like a
    // failed one.
    if (!figure.IsRunning() && !Arrived(figure)) figure = spawn();
    return figure;
}

bool CostumeFigures::IsLoading() const {
    return std::ranges::any_of(_figures, [](const auto& entry) { return entry.second.IsRunning(); });
}

void CostumeFigures::SetActive(bool isShown) const {
    for (const auto& [path, spawning] : _figures) {
        if (Node* figure = Arrived(spawning)) figure->SetActive(isShown);
    }
}
