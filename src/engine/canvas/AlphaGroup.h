#pragma once

#include "engine/scene/Component.h"

// Fades its whole subtree. At alpha 0 the subtree still takes touches, unless `takesTouches` is off.
class AlphaGroup : public Component {
    COMPONENT(AlphaGroup)

public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    void SetTakesTouches(bool takesTouches) { _takesTouches = takesTouches; }

    void Visit(SceneVisit& visit) override;

private:
    float _alpha = 1;
    bool _takesTouches = true;
};
