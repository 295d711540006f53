/*
 * Keeps a clamped value and shows it as a bar's fill and a handle's anchor. Field loading, code
 * and the pointer all end in SetValue, which updates both before it raises ValueChanged, and
 * raises it only for a real change.
 */
#include "engine/canvas/Slider.h"

REGISTER_COMPONENT(Slider, Image, Optional(_bar), Optional(_handle), _value, _maxValue, _draggable)

void Slider::SetValue(float value) {
    value = value > 0 ? std::min(value, _maxValue) : 0;
    const bool changes = std::exchange(_value, value) != value;
    Show();
    if (changes) ValueChanged.Raise(value);
}

void Slider::SetMaxValue(float maxValue) {
    _maxValue = maxValue > 0 ? maxValue : 0;
    SetValue(_value);
}

void Slider::OnFieldsSet() {
    Image::OnFieldsSet();
    SetMaxValue(_maxValue);
}

void Slider::Follow(const PointerEvent& event) {
    if (!_draggable || !event.isPrimary) return;
    const Rect track = (_handle ? _handle->Parent() : GetNode())->WorldRect();
    // With a track from 100 to 300 and a maximum of 10, a pointer at 150 gives 2.5.
    SetValue((event.worldPosition.x - track.min.x) / track.Width() * _maxValue);
}

void Slider::Show() {
    if (_bar) _bar->SetFillAmount(NormalizedValue());
    if (!_handle) return;
    Placement placement = _handle->GetPlacement();
    placement.anchorMin.x = placement.anchorMax.x = NormalizedValue();
    _handle->SetPlacement(placement);
}
