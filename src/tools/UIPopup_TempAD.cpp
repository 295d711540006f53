/*
 * Runs a bar for a length that depends on the kind of advertisement and reports through a callback
 * whether it was completed. Set stores the callback and starts the routine, and OnUICloseEnd
 * delivers the result.
 */
#include "tools/UIPopup_TempAD.h"

#include "app/ManagerRoot.h"
#include "engine/canvas/Slider.h"
#include "engine/core/Time.h"

namespace {

constexpr float REWARDED_SECONDS = 30;
constexpr float OTHER_SECONDS = 5;
constexpr float SECONDS_BEFORE_CLOSE = 5;

}  // namespace

REGISTER_COMPONENT(UIPopup_TempAD, UIPopup, _slider, _text, _rewardSuccessBtn)

void UIPopup_TempAD::OnUIInit() {
    UIPopup::OnUIInit();
    _rewardSuccessBtn->SetListener([this] { OnRewardSuccessBtnClick(); });
}

void UIPopup_TempAD::Set(std::function<void(bool)> onResult, bool isReward) {
    _closeAction = std::move(onResult);
    _isSucccess = false;
    _rewardSuccessBtn->SetActive(isReward && ManagerRoot::IsCheat());
    // The earlier run must end first, or two routines would move one slider and the old one could
    // mark the new run as watched.
    _run.Stop();
    _run = StartCoroutine(IRunAD(isReward));
}

Routine UIPopup_TempAD::IRunAD(bool isReward) {
    _text->SetActive(false);
    _slider->SetActive(true);
    _closeButton->SetActive(false);

    const float target = isReward ? REWARDED_SECONDS : OTHER_SECONDS;
    for (float elapsed = 0; elapsed < target;) {
        // A rewarded run can be closed from 5 of its 30 seconds on, with a false result until the
        // end. The other kind lasts 5 seconds, so its button appears only after the loop.
        if (elapsed >= SECONDS_BEFORE_CLOSE) _closeButton->SetActive(true);
        elapsed += Time::UnscaledDelta();
        _slider->SetValue(elapsed / target);
        co_await NextFrame();
    }

    _isSucccess = true;
    _text->SetString(isReward ? "reward success\nclick close button" : "click close button");
    _text->SetActive(true);
    _slider->SetActive(false);
    _closeButton->SetActive(true);
}

void UIPopup_TempAD::OnRewardSuccessBtnClick() {
    // Set before closing, because OnUICloseEnd passes this flag on.
    _isSucccess = true;
    CloseUI();
}

void UIPopup_TempAD::OnUICloseEnd() {
    UIPopup::OnUICloseEnd();
    // The callback is taken out before it is called, so it runs once per Set, and one that it sets
    // itself is not lost.
    Invoke(std::exchange(_closeAction, nullptr), _isSucccess);
}
