/*
 * Draws a mission's count as a gauge, with stars placed in proportion to their thresholds. Init
 * puts the base star into the list, Set stores the thresholds and lays out the stars, and
 * OnUpdateMissionCount then moves the fill and lights them. The thresholds should rise, because
 * the last one stands for the full width.
 */
#include "ui/ingame/hud/UIGameMissionBar.h"

#include "data/TableUtil.h"
#include "engine/canvas/Image.h"
#include "engine/core/Format.h"
#include "ui/framework/widgets/UIText.h"

REGISTER_COMPONENT(UIGameMissionStar, Component, _rectTr, _offObject, _onObject)
REGISTER_COMPONENT(UIGameMissionBar, Component, _missionIcon, _missionCountText, _barImage, _starParent, _baseStar)

void UIGameMissionStar::Set(float x) {
    _rectTr->SetAnchoredPosition({x, 0});
    OnOff(false);
}

void UIGameMissionStar::OnOff(bool isOn) {
    _onObject->SetActive(isOn);
    _offObject->SetActive(!isOn);
}

void UIGameMissionBar::Init() {
    // The base star becomes the first entry, so Set can hide and reuse it like the clones. The
    // check keeps a second call from adding it twice.
    if (_missionStars.empty()) _missionStars.push_back(_baseStar);
}

void UIGameMissionBar::Set(E_StageMissionType type, std::vector<int> thresholds) {
    _missionValues = std::move(thresholds);
    TableUtil::Stage_SetMissionSprite(_missionIcon, type);
    for (UIGameMissionStar* star : _missionStars) star->SetActive(false);
    // An empty list or a last threshold of 0 would mean a division by zero below; the stars then
    // stay hidden.
    if (Target() == 0) return;

    // With a width of 300 and thresholds of 10, 20 and 30, a point is 10 wide and the stars stand
    // at 100, 200 and 300.
    const float widthPerPoint = _starParent->Size().x / static_cast<float>(Target());
    for (size_t i = 0; i < _missionValues.size(); ++i) {
        // A star is cloned only when the list runs out. Stars left from a longer set stay hidden
        // for later use.
        if (i == _missionStars.size()) _missionStars.emplace_back(Clone(_baseStar, _starParent));
        _missionStars[i]->SetActive(true);
        _missionStars[i]->Set(static_cast<float>(_missionValues[i]) * widthPerPoint);
    }
    OnUpdateMissionCount(0);
}

void UIGameMissionBar::OnUpdateMissionCount(int count) {
    if (Target() == 0) return;
    _barImage->SetFillAmount(static_cast<float>(count) / static_cast<float>(Target()));
    // Reaching a threshold exactly is enough: a count of 20 lights the stars at 10 and 20.
    for (size_t i = 0; i < _missionValues.size(); ++i) _missionStars[i]->OnOff(count >= _missionValues[i]);
    _missionCountText->SetString(ToText(count));
}
