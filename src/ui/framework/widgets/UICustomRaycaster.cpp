/*
 * Hits run from front to back, so removing the last one drops the rearmost.
 */
#include "ui/framework/widgets/UICustomRaycaster.h"

REGISTER_COMPONENT(UICustomRaycaster, Component, _targetRect)

void UICustomRaycaster::FilterHits(Vec2 worldPosition, std::vector<Visual*>& hits) {
    if (!hits.empty() && _targetRect && _targetRect->ContainsWorldPoint(worldPosition)) hits.pop_back();
}
