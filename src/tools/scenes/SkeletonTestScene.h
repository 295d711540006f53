#pragma once

#include "app/CommonPool.h"
#include "game/kitchen/customers/CustomerSkeletonController.h"

class Text;

// Shows every figure of its scene, without starting the app. Q to Y choose a clip and A to D a skin; a figure that
// lacks the choice gets a marker.
class SkeletonTestScene : public Component {
    COMPONENT(SkeletonTestScene)

public:
    using SkeletonClip = CustomerSkeletonController::SkeletonClip;
    using SkeletonSkin = CustomerSkeletonController::SkeletonSkin;

    void PlayAnimation(SkeletonClip clip);
    void ChangeSkin(SkeletonSkin skin);

private:
    void OnStart() override;
    void OnUpdate() override;
    void Mark(const CustomerSkeletonController& figure, std::string problem);
    void SetCurrentText();

    Handle<Text> _currentText;
    Handle<Node> _errorTextParent;
    Handle<Text> _errorText;
    std::vector<Handle<CustomerSkeletonController>> _skeletonControllers;
    CommonPool<Text> _errorTextPool;
    SkeletonClip _currentAnim = SkeletonClip::Idle_Normal;
    SkeletonSkin _currenSkin = SkeletonSkin::skin_01;
};
