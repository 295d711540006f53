/*
 * Centres the largest allowed view in the window.
 */
#include "engine/scene/Screen.h"

namespace {

constexpr float WIDEST = 3.f / 4;
constexpr float NARROWEST = 9.f / 21;

}  // namespace

void Screen::SetWindowSize(Vec2 size) {
    if (size.x < 1 || size.y < 1) return;
    _windowSize = size;
    // A window of 1000 by 1000 gets a view 750 wide, from 125 to 875.
    const Vec2 view{std::min(size.x, std::ceil(size.y * WIDEST)), std::min(size.y, std::ceil(size.x / NARROWEST))};
    const Vec2 corner{std::floor((size.x - view.x) / 2), std::floor((size.y - view.y) / 2)};
    _view = {corner, corner + view};
}
