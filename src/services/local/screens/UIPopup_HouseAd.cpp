/*
 * Plays a timed bar with a countdown, then swaps the bar for a button that closes the popup.
 * Opening starts the Play routine, which clears the watched flag first and sets it only after its
 * loop has run out, so closing early leaves it false.
 */
#include "services/local/screens/UIPopup_HouseAd.h"

#include <cmath>

#include "app/Util.h"
#include "engine/canvas/Slider.h"
#include "engine/core/Time.h"

namespace {

constexpr int REWARD_IN_TEXT = 15012;
constexpr int CLAIM_TEXT = 10004;
constexpr int CONTINUE_TEXT = 10008;

}  // namespace

REGISTER_COMPONENT(UIPopup_HouseAd, UIPopup, _rewardedSeconds, _otherSeconds, _progress, _countdownText, _doneButton)

void UIPopup_HouseAd::OnUIInit() {
    UIPopup::OnUIInit();
    _doneButton->SetListener([this] { CloseUI(); });
}

void UIPopup_HouseAd::OnUIOpen() {
    UIPopup::OnUIOpen();
    // A run left from an earlier opening would drive the same bar and could set the watched flag
    // too soon.
    StopAllCoroutines();
    StartCoroutine(Play(GetParam<bool>("IsRewarded")));
}

Routine UIPopup_HouseAd::Play(bool isRewarded) {
    _isWatched = false;
    _progress->SetActive(true);
    _doneButton->SetActive(false);

    const float length = isRewarded ? _rewardedSeconds : _otherSeconds;
    for (float elapsed = 0; elapsed < length; elapsed += Time::UnscaledDelta()) {
        // Rounded up, so the count never shows 0 while time remains: with a length of 5 and 4.2
        // elapsed, 0.8 is left and the text says 1.
        const int left = static_cast<int>(std::ceil(length - elapsed));
        _progress->SetValue(elapsed / length);
        _countdownText->SetString(isRewarded ? Format(Util::GetDes(REWARD_IN_TEXT), left) : ToText(left));
        co_await NextFrame();
    }

    _isWatched = true;
    _progress->SetActive(false);
    _doneButton->SetActive(true);
    Util::SetTextIndex(_doneButton->ButtonText(), isRewarded ? CLAIM_TEXT : CONTINUE_TEXT);
}
