#pragma once

#include <memory>
#include <optional>

#include "app/AnimatorHandler.h"
#include "app/ResourceAsset.h"
#include "game/kitchen/customers/CustomerSkeletonController.h"

// Shows a customer's moods on a figure, with the same calls whether that is a skeleton or an animator. It starts out
// walking. A mood that is set to the value it has changes nothing.
class CustomerAsset : public Object {
public:
    enum class AssetType { None, StateAnim, SkeletonAnim };

    explicit CustomerAsset(ResourceAsset* visual);

    void SetIsArrived(bool isArrived);
    void SetIsAngry(bool isAngry);
    void SetIsComplete(bool isComplete, bool isSuccess);
    void PlayHappyAnim();

    Handle<ResourceAsset> Visual;
    std::unique_ptr<AnimatorHandler> Anim;
    Handle<CustomerSkeletonController> Skeleton;
    AssetType Type = AssetType::None;

private:
    std::optional<bool> _isArrived;
    std::optional<bool> _isAngry;
    std::optional<bool> _isComplete;
};
