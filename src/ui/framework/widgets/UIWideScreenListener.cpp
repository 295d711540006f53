/*
 * Switches a node's position or scale whenever the scene reports a new extra screen size. The
 * authored value is recorded before subscribing, since Apply overwrites it on the node and needs
 * it to switch back.
 */
#include "ui/framework/widgets/UIWideScreenListener.h"

#include "app/BaseScene.h"
#include "engine/scene/World.h"

REGISTER_COMPONENT(UIWideScreenPosListener, Component, _wideScreenAnchoredPosition)
REGISTER_COMPONENT(UIWideScreenScaleListener, Component, _wideScreenScale)

void UIWideScreenListener::OnStart() {
    RecordBase();
    if (SceneRoot* scene = World::Find<SceneRoot>()) {
        scene->AddCameraUpdateEvent(this, [this](Vec2 extraSize) { OnSizeUpdate(extraSize); });
    }
}

void UIWideScreenPosListener::Apply(bool isWide) {
    GetNode()->SetAnchoredPosition(isWide ? _wideScreenAnchoredPosition : _baseAnchoredPosition);
}

void UIWideScreenScaleListener::Apply(bool isWide) {
    GetNode()->SetLocalScale(isWide ? _wideScreenScale : _baseScale);
}
