#pragma once

#include <span>

#include "engine/canvas/Button.h"
#include "game/kitchen/customers/CustomerAsset.h"

class Animator;
class SortingGroup;
struct Table_Costume_Data;

using CostumeAction = std::function<void(const Table_Costume_Data*)>;

// A place on a screen where a customer shows off a costume. It may come to hold a figure of each customer; skins and
// animations go to the current one, and the screen hides the others.
class CustomerCostume : public Component {
    COMPONENT(CustomerCostume)

public:
    using SkeletonClip = CustomerSkeletonController::SkeletonClip;
    using WeightedClip = std::pair<SkeletonClip, float>;

    // Each yields the new figure, which becomes the current one, or null. A canvas figure takes no taps.
    Task<Handle<Node>> SpawnCustomerCostume(std::string path, const Table_Costume_Data* data, CostumeAction onClick);
    Task<Handle<Node>> SpawnCustomerCanvasCostume(std::string path, const Table_Costume_Data* data,
                                                  CostumeAction onClick);

    // False for a figure that was not spawned here.
    bool SetCurrentFigure(const Node* figure);
    void InitCustomer(Node* figure, const Table_Costume_Data* data);
    void InitCanvasCustomer(const Table_Costume_Data* data);

    // Loops a walk or an idle, in a mood drawn by lot.
    void SetAnimation(bool isWalk, const Action& onComplete = nullptr);
    static SkeletonClip GetWeightedRandomAnimation(std::span<const WeightedClip> candidates);

    void SetSorting(int order);
    void SetSortingLayer(std::string_view layer);
    void ConfigureButton();
    Node* PivotCostume() const { return _pivotTr; }

    Handle<CustomerAsset> Asset;
    Handle<Node> RectCostume;

private:
    Task<Handle<Node>> Spawn(std::string path, const Table_Costume_Data* data, CostumeAction onClick, bool isOnCanvas);
    void Dress(const Table_Costume_Data* data, float scale, SkeletonClip clip);

    Handle<Node> _scaleTr;
    Handle<Animator> _animator;
    Handle<Node> _pivotTr;
    Handle<Button> _button;
    Handle<SortingGroup> _sortgroup;
    float _scale = 30;
    const Table_Costume_Data* _data = nullptr;
    CostumeAction _onClick;
    std::vector<std::unique_ptr<CustomerAsset>> _figures;
};
