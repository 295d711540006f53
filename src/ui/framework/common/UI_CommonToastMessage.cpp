/*
 * Restarts the toast at each opening: tweens left from the last showing are killed before the
 * height is set to 0, since they could otherwise fight the new unfolding.
 */
#include "ui/framework/common/UI_CommonToastMessage.h"

#include "engine/animation/Tween.h"
#include "ui/framework/widgets/UIText.h"

namespace {

constexpr float UNFOLD_SECONDS = 0.2f;

}  // namespace

REGISTER_COMPONENT(UI_CommonToastMessage, UIBase, _messageText, _showDuration)

void UI_CommonToastMessage::OnUIOpen() {
    _messageText->SetString(GetParam<std::string>("Text"));
    Tween::KillAll(GetNode());
    GetNode()->SetLocalScale({1, 0});
    Tween::ScaleY(GetNode(), 1, UNFOLD_SECONDS);
    AutoCloseUI(_showDuration);
}
