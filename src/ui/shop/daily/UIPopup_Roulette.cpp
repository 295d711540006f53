/*
 * Runs the prize wheel from the button to the granted prize. StartSpin draws a section by weight
 * and turns it into a stop angle, SpinRoulette eases the wheel there, and RewardPlayer reads the
 * section back from the final angle. Confirm then shows the prize, and its callback counts the
 * spin and refreshes the popup. The day's spin count decides whether the next spin is free or
 * needs an ad, while isSpinning keeps a second spin and the closing taps out.
 */
#include "ui/shop/daily/UIPopup_Roulette.h"

#include <cmath>

#include "app/PlayerPrefsManager.h"
#include "app/Util.h"
#include "data/DefineUtil.h"
#include "data/TableManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "services/Vaz_AD.h"
#include "services/Vaz_Log.h"
#include "ui/framework/UIManager.h"
#include "ui/shop/ShopCommon.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Mission.h"

namespace {

// Text ids for Util::GetDes. The text of AD_SPIN is a format that receives the ad spins used and
// their limit.
constexpr int FREE_SPIN_HINT = 5202;
constexpr int FREE_SPIN = 5203;
constexpr int AD_SPIN = 5204;

// How far from a section's middle the wheel may stop, in sections: never so near an edge that the eye could doubt.
constexpr float STOP_SPREAD = 0.35f;

int SpinsToday() {
    return UserDataManager::Inst->Mission->GetData().RouletteCnt;
}

}  // namespace

REGISTER_COMPONENT(UIPopup_Roulette, UIPopup, _rouletteItem, spinDuration, spinCount, infoText, rouletteTarget,
                   spinButton, animator)

void UIPopup_Roulette::OnUIInit() {
    UIPopup::OnUIInit();
    spinButton->SetListener(WhileOpened(this, [this] { OnClick_Spin(); }));
    // RouletteNum counts from 1 and positions from 0, so prize 1 goes to position 0.
    for (const Table_Roulette_Data& prize : TableManager::Roulette->Rows())
        _roulette_Data[prize.RouletteNum - 1] = &prize;
}

void UIPopup_Roulette::OnUIOpen() {
    for (const auto& [position, prize] : _roulette_Data) {
        if (position < 0 || position >= std::ssize(_rouletteItem)) continue;
        _rouletteItem[position]->SetUI(TableManager::Item->Require(prize->ItemId), prize->Value1);
    }
    SetUI();
    ShopCommon::MarkSeenToday(DefineUtil::PLAYERPREFS_LASTDAY_ROULETTE, E_ReddotType::Roulette);
}

// Hiding ends the spin's routine; that spin was not counted, and must not block the next.
void UIPopup_Roulette::OnDisable() {
    UIPopup::OnDisable();
    isSpinning = false;
}

void UIPopup_Roulette::OnClick_Dim() {
    if (!isSpinning) UIPopup::OnClick_Dim();
}

void UIPopup_Roulette::OnClick_Close() {
    if (!isSpinning) UIPopup::OnClick_Close();
}

void UIPopup_Roulette::SetUI() {
    // The free spin is left out of the count: no spins give -1, which selects the free texts, and
    // one spin gives 0 ad spins used. With a limit of 3, the button becomes unavailable after four
    // spins.
    const int adSpinsUsed = SpinsToday() - 1;
    const int adSpins = TableManager::Config_Setting->RouletteAd;
    ShopCommon::SetAvailable(spinButton, adSpinsUsed < adSpins);
    if (adSpinsUsed < 0) {
        spinButton->EnableIcon(false);
        Util::SetTextString(spinButton->ButtonText(), Util::GetDes(FREE_SPIN));
        infoText->SetString(Util::GetDes(FREE_SPIN_HINT));
    } else {
        spinButton->SetAdIcon();
        Util::SetTextString(spinButton->ButtonText(), Format(Util::GetDes(AD_SPIN), adSpinsUsed, adSpins));
        infoText->SetString(Format("{0}/{1}", adSpinsUsed, adSpins));
    }
}

void UIPopup_Roulette::OnClick_Spin() {
    if (isSpinning) return;
    if (SpinsToday() == 0) {
        StartSpin();
        return AddLog("normal");
    }
    // A spin that was paid for gives its prize even if the wheel has been put away meanwhile.
    const auto onWatched = [popup = Handle(this), prizes = _roulette_Data] {
        if (popup && popup->UIState() == E_UIState::Opened) {
            popup->StartSpin();
        } else {
            Confirm(prizes, DrawSection(prizes), popup);
        }
        AddLog("bonus");
    };
    Vaz_AD::Inst->ShowRewardAd(E_RewardADLog::Roulette, -1, onWatched, ShopCommon::OnAdFailed);
}

void UIPopup_Roulette::AddLog(const char* spinKind) {
    // A running total for the log, separate from the day's count that decides between free and ad
    // spins.
    const int count = PlayerPrefsManager::Inst->GetInt(DefineUtil::ROULETTECOUNT) + 1;
    PlayerPrefsManager::Inst->SetInt(DefineUtil::ROULETTECOUNT, count);
    Vaz_Log::Inst->Log_Cloud(
        "m_roulette",
        {{"a_count", std::to_string(count)}, {"type", spinKind}, {"skip", Format("{0}", Vaz_AD::Inst->IsSkipReward())}},
        false);
}

// A weighted draw: ratios 10, 30 and 60 make a total of 100, and a drawn 35 passes 10 and stops at
// 40, the second prize. A prize with ratio 0 is skipped even when 0 is drawn. The result is -1 if
// no ratio is positive.
int UIPopup_Roulette::DrawSection(const Prizes& prizes) {
    float total = 0;
    for (const auto& [position, prize] : prizes) total += prize->Ratio;
    const float drawn = Random::Range(0.f, total);
    float sum = 0;
    for (const auto& [position, prize] : prizes) {
        sum += prize->Ratio;
        if (prize->Ratio > 0 && drawn <= sum) return position;
    }
    return -1;
}

void UIPopup_Roulette::StartSpin() {
    if (std::exchange(isSpinning, true)) return;
    animator->SetTrigger("Start");
    spinButton->SetEnabled(false);
    targetSection = DrawSection(_roulette_Data);
    const float stopSection = static_cast<float>(targetSection) + Random::Range(-STOP_SPREAD, STOP_SPREAD);
    // Cells lie clockwise from the pointer, so the wheel must end that far counter-clockwise. With
    // 8 cells, 3 turns and a stop at 3.2, this is 1080 - 3.2 * 45 = 936.
    targetAngle = static_cast<float>(spinCount) * 360 - stopSection * SectionWidth();
    StartCoroutine(SpinRoulette());
}

Routine UIPopup_Roulette::SpinRoulette() {
    const float start = currentAngle;
    float delta = targetAngle - start;
    // Takes one full turn off a long way, which leaves the resting place unchanged: from 0 to 936
    // the wheel travels 576, and both end at the same point.
    if (std::abs(delta) > 180) delta -= std::copysign(360.f, delta);

    for (float elapsed = 0; elapsed < spinDuration; co_await NextFrame()) {
        elapsed += Time::Delta();
        // Cubic slowing: at half the time, rest is 0.5 and the wheel has covered 0.875 of the way.
        // The clamp keeps a long last frame from overshooting.
        const float rest = 1 - Clamp01(elapsed / spinDuration);
        ShowAngle(start + (1 - rest * rest * rest) * delta);
    }
    // Brings the angle into -180 to 180, so 936 becomes -144, and the next spin starts from a
    // small value.
    ShowAngle(std::remainder(targetAngle, 360.f));
    isSpinning = false;
    animator->SetTrigger("Done");
    RewardPlayer();
}

void UIPopup_Roulette::ShowAngle(float degrees) {
    currentAngle = degrees;
    rouletteTarget->SetLocalRotation(-degrees);
}

void UIPopup_Roulette::RewardPlayer() {
    // Undoes the sum in StartSpin: at -144 with 8 cells, 504 / 45 is 11.2, rounded to 11, and
    // modulo 8 that is section 3. Rounding finds the drawn section because STOP_SPREAD is below
    // half a section.
    const long sectionsTurnedBack = std::lround((360 - currentAngle) / SectionWidth());
    Confirm(_roulette_Data, static_cast<int>(sectionsTurnedBack % std::ssize(_rouletteItem)), this);
}

// Static, and given the prizes, so that it also works once the popup is gone. A section without a
// prize shows nothing and counts no spin.
void UIPopup_Roulette::Confirm(const Prizes& prizes, int section, Handle<UIPopup_Roulette> popup) {
    const auto prize = prizes.find(section);
    if (prize == prizes.end()) return;
    UIManager::Inst->ShowRewardPopup({{prize->second->ItemId, prize->second->Value1}}, [popup] {
        UserDataManager::Inst->Mission->UpdateRouletteCnt(false);
        if (popup) popup->OnUIOpen();
    });
}
