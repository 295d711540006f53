#pragma once

#include "engine/scene/Component.h"

// Gives its node another value on screens that are about as wide as the reference, or wider, than on tall phones.
class UIWideScreenListener : public Component {
public:
    static constexpr float WIDE_SCREEN_MAX_X_AMOUNT = 1;

protected:
    // Notes the node's own value, before the first Apply.
    virtual void RecordBase() = 0;
    virtual void Apply(bool isWide) = 0;

    void OnStart() override;

private:
    void OnSizeUpdate(Vec2 extraSize) { Apply(extraSize.x <= WIDE_SCREEN_MAX_X_AMOUNT); }
};

class UIWideScreenPosListener : public UIWideScreenListener {
    COMPONENT(UIWideScreenPosListener)

    void RecordBase() override { _baseAnchoredPosition = GetNode()->AnchoredPosition(); }
    void Apply(bool isWide) override;

    Vec2 _wideScreenAnchoredPosition;
    Vec2 _baseAnchoredPosition;
};

class UIWideScreenScaleListener : public UIWideScreenListener {
    COMPONENT(UIWideScreenScaleListener)

    void RecordBase() override { _baseScale = GetNode()->LocalScale(); }
    void Apply(bool isWide) override;

    Vec2 _wideScreenScale{1, 1};
    Vec2 _baseScale;
};
