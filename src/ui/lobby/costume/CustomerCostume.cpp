/*
 * Spawns customer figures under a pivot, dresses them in a costume's skin and plays their
 * animations. Both public spawns go through Spawn, which adds the figure to _figures and makes it
 * the current Asset. Dress and SetAnimation work on that Asset, so a caller with several figures
 * must pick one with SetCurrentFigure first.
 */
#include "ui/lobby/costume/CustomerCostume.h"

#include "app/ResourceManager.h"
#include "app/Util.h"
#include "data/tables/Records.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/SortingGroup.h"

namespace {

using enum CustomerCostume::SkeletonClip;

constexpr CustomerCostume::WeightedClip IDLES[] = {{Idle_Angry, 0.2f}, {Idle_Happy, 0.3f}, {Idle_Normal, 0.5f}};
constexpr CustomerCostume::WeightedClip WALKS[] = {{Walk_Angry, 0.3f}, {Walk_Happy, 0.3f}, {Walk_Normal, 0.4f}};

}  // namespace

REGISTER_COMPONENT(CustomerCostume, Component, Optional(_scaleTr), Optional(_animator), _pivotTr, Optional(_button),
                   Optional(_sortgroup), _scale, Optional(RectCostume))

Task<Handle<Node>> CustomerCostume::SpawnCustomerCostume(std::string path, const Table_Costume_Data* data,
                                                         CostumeAction onClick) {
    return Spawn(std::move(path), data, std::move(onClick), false);
}

Task<Handle<Node>> CustomerCostume::SpawnCustomerCanvasCostume(std::string path, const Table_Costume_Data* data,
                                                               CostumeAction onClick) {
    return Spawn(std::move(path), data, std::move(onClick), true);
}

Task<Handle<Node>> CustomerCostume::Spawn(std::string path, const Table_Costume_Data* data, CostumeAction onClick,
                                          bool isOnCanvas) {
    SetActive(true);
    _data = data;
    _onClick = std::move(onClick);

    Handle<Node> figure;
    try {
        const Handle<ResourceAsset> visual = co_await ResourceManager::Inst->GetPrefabAsset(path, _pivotTr);
        // A null result tells the caller that there is no figure, and CostumeFigures will then try
        // again at the next request.
        if (!visual) co_return nullptr;
        figure = visual->Tr();
        // _figures owns the assets through unique_ptr, so they stay at the same address when the
        // vector grows and Asset remains valid.
        Asset = _figures.emplace_back(std::make_unique<CustomerAsset>(visual)).get();
        // Canvas figures are shown at scale 1, world figures at the component's own _scale.
        Dress(data, isOnCanvas ? 1 : _scale, Idle_Normal);
        if (!isOnCanvas) ConfigureButton();
    } catch (const std::exception& error) {
        Util::LogError("[SpawnCustomerCostume] Error loading costume prefab at path: " + path +
                       ". Exception: " + error.what());
    }
    co_return figure;
}

// Asset must be set before this is called, as it is not checked here.
void CustomerCostume::Dress(const Table_Costume_Data* data, float scale, SkeletonClip clip) {
    Asset->Visual->SetLocalScale(Vec2::All(scale));
    Asset->Visual->SetLocalPos({});
    Asset->Skeleton->SetSkin(data->Prefab);
    Asset->Skeleton->PlayAnimationLoop(clip);
}

// Figures whose visual is gone are passed over. When nothing matches, Asset stays as it was.
bool CustomerCostume::SetCurrentFigure(const Node* figure) {
    for (const auto& asset : _figures) {
        if (!asset->Visual || asset->Visual->Tr() != figure) continue;
        Asset = asset.get();
        return true;
    }
    return false;
}

void CustomerCostume::InitCustomer(Node* figure, const Table_Costume_Data* data) {
    if (!SetCurrentFigure(figure)) return;
    Dress(data, _scale, Idle_Normal);
    SetAnimation(false);
}

void CustomerCostume::InitCanvasCustomer(const Table_Costume_Data* data) {
    if (Asset) Dress(data, 1, Idle_Happy);
}

// onComplete runs as soon as the loop has started, not when a clip ends, and it is not called when
// there is no skeleton.
void CustomerCostume::SetAnimation(bool isWalk, const Action& onComplete) {
    if (!Asset || !Asset->Skeleton) return;
    Asset->Skeleton->PlayAnimationLoop(GetWeightedRandomAnimation(isWalk ? WALKS : IDLES));
    Invoke(onComplete);
}

CustomerCostume::SkeletonClip CustomerCostume::GetWeightedRandomAnimation(std::span<const WeightedClip> candidates) {
    float total = 0;
    for (const auto& [clip, weight] : candidates) total += weight;

    const float draw = Random::Range(0.f, total);
    float sum = 0;
    for (const auto& [clip, weight] : candidates) {
        sum += weight;
        if (sum >= draw) return clip;
    }
    // An empty list ends here with Idle_Normal.
    return candidates.empty() ? Idle_Normal : candidates.front().first;
}

void CustomerCostume::SetSorting(int order) {
    if (_sortgroup) _sortgroup->SetSortingOrder(order);
}

void CustomerCostume::SetSortingLayer(std::string_view layer) {
    // A name that is no known layer falls back to Default.
    if (_sortgroup) _sortgroup->SetSortingLayer(ParseEnum<SortingLayer>(layer).value_or(SortingLayer::Default));
}

void CustomerCostume::ConfigureButton() {
    if (!_button) return;
    _button->Clicked.Clear();
    // _data is read at the time of the tap, so the handler passes on the costume of the latest
    // spawn.
    _button->Clicked.Subscribe(this, [this] { Invoke(_onClick, _data); });
}
