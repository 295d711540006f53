/*
 * Switches the icons, colours and timer of a cooking dial by cook level, while the fill is set
 * separately. The levels build on each other: the timer appears at Merge, is left as it is at Cook
 * and goes away at Burn.
 */
#include "ui/ingame/field/UI_CookBubble.h"

#include "engine/canvas/Image.h"
#include "game/kitchen/BoostHandler.h"
#include "game/stage/GameScene.h"

REGISTER_COMPONENT(UI_CookBubble, Component, timer, _icon_time, _icon_burn, _icon_NoBurn, _cookBgImage,
                   _cookProgessImage, _bgCookingColor, _bgBurningColor, _barCookingColor, _barBurningColor,
                   _barNoBurnColor)

void UI_CookBubble::SetCookLevel(E_CookLevel level) {
    // Without a game scene the boost counts as not running.
    const bool isNoBurn = GameScene::Inst && GameScene::Inst->Boost->IsBoostRunning(E_BoostAttribute::NoBurn);
    _icon_time->SetActive(level == E_CookLevel::Merge);
    _icon_burn->SetActive(level == E_CookLevel::Cook && !isNoBurn);
    _icon_NoBurn->SetActive(level == E_CookLevel::Cook && isNoBurn);
    switch (level) {
        case E_CookLevel::Merge:
            timer->SetActive(true);
            _cookBgImage->SetColor(_bgCookingColor);
            _cookProgessImage->SetColor(_barCookingColor);
            break;
        case E_CookLevel::Cook:
            _cookBgImage->SetColor(_bgBurningColor);
            // While the boost runs only the bar and the icon differ; the background keeps its
            // burning colour.
            _cookProgessImage->SetColor(isNoBurn ? _barNoBurnColor : _barBurningColor);
            break;
        case E_CookLevel::Burn:
            timer->SetActive(false);
            break;
        // Hides the three icons, as above, but leaves timer and colours untouched.
        case E_CookLevel::None:
            break;
    }
}

void UI_CookBubble::SetCookProcess(float fraction) {
    _cookProgessImage->SetFillAmount(fraction);
}
