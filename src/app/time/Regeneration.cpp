// TimeManager: the regeneration of hearts and energy, and the countdowns.

#include "app/TimeManager.h"
#include "data/TableManager.h"
#include "data/tables/Table_Config_Setting.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "ui/framework/goods/UserGoodsHandler.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"

namespace {

// Whatever is not a heart is taken for energy, here and in ChargeSecondsOf, so other kinds must be
// turned away before the call.
TimeManager::TimerType StampOf(E_Item kind) {
    return kind == E_Item::Heart ? TimeManager::TimerType::HeartTimer : TimeManager::TimerType::EnergyTimer;
}

int ChargeSecondsOf(E_Item kind) {
    return kind == E_Item::Heart ? TableManager::Config_Setting->HeartChargeTime
                                 : TableManager::Config_Setting->EnergyChargeTime;
}

UserData_Goods& Goods() {
    return *UserDataManager::Inst->Goods;
}

}  // namespace

void TimeManager::CheckEnoughGoods(E_Item goodstype) {
    const DateTime now = GetRealElapsedTimeAsDateTime();
    // Both stamps are set if absent, whatever kind was asked for, so that each has a start to
    // count from.
    SaveLastUpdateTime(TimerType::EnergyTimer, now, false);
    SaveLastUpdateTime(TimerType::HeartTimer, now, false);
    if (goodstype != E_Item::Heart && goodstype != E_Item::Energy) return;

    const int64_t interval = ChargeSecondsOf(goodstype) * TimeSpan::TICKS_PER_SECOND;
    // An interval of 0 could not be divided by below.
    if (interval <= 0) return Log::Error("The charge time of {} must be above 0", goodstype);

    // The stamp stands still at the cap, so what is spent after a long time there comes straight back. A clock that is
    // behind the stamp makes both figures negative: nothing is credited, and the countdown is longer.
    const int cap = Goods().MaxCount(goodstype);
    // At or above the cap this is 0 or less, which keeps `units` from rising above 0.
    const int64_t missing = int64_t{cap} - Goods().GetGoods(goodstype);
    const int64_t elapsed = (now - GetSaveTime(StampOf(goodstype))).Ticks();
    int64_t units = elapsed / interval;
    if (units > 0) units = std::min(units, missing);
    if (units > 0) {
        // The running countdown stands for an interval that is being paid now.
        PauseTimer(goodstype);
        Regenerate(goodstype, static_cast<int>(units));
    }
    if (units >= missing) return;

    // `elapsed` was taken before Regenerate moved the stamp, so the begun interval still counts.
    // With an interval of 600 s, 1500 s elapsed and 5 missing, 2 units are credited and the
    // countdown takes 600 - 300 = 300 s. If nothing was credited and a countdown already runs,
    // StartCountdown leaves that one alone.
    const auto seconds = static_cast<float>(TimeSpan(interval - elapsed % interval).TotalSeconds());
    StartCountdown(goodstype, seconds, [this, goodstype, cap] {
        // Goods may have come from elsewhere during the wait. At the cap the chain ends here;
        // otherwise one unit is credited and CheckEnoughGoods starts the next countdown.
        if (Goods().GetGoods(goodstype) >= cap) return;
        Regenerate(goodstype, 1);
        CheckEnoughGoods(goodstype);
    });
}

void TimeManager::Regenerate(E_Item goodstype, int units) {
    UserGoodsHandler& grant = Goods().AddGoods(goodstype, E_ItemFeeType::Free, E_ItemQntType::Count, units);
    if (goodstype == E_Item::Energy) grant.DisableFlyEffect();
    // The next interval counts from this moment.
    SaveLastUpdateTime(StampOf(goodstype), GetRealElapsedTimeAsDateTime());
}

void TimeManager::PlayTimer(E_Item goodstype, Action endcb) {
    float seconds = 0;
    if (goodstype == E_Item::None) seconds = static_cast<float>(GetTimeUntilMidnight());
    if (goodstype == E_Item::Heart) seconds = static_cast<float>(ChargeSecondsOf(goodstype));
    StartCountdown(goodstype, seconds, std::move(endcb));
}

// The callback of a countdown stopped here is not called. Without a countdown this does nothing.
void TimeManager::PauseTimer(E_Item goodstype) {
    if (const auto countdown = _itemTimers.extract(goodstype)) countdown.mapped().routine.Stop();
}

float TimeManager::GetRemainingTime(E_Item goodstype) const {
    const auto found = _itemTimers.find(goodstype);
    // The end time may pass shortly before the routine resumes and removes the entry, hence the
    // floor of 0.
    return found == _itemTimers.end() ? 0 : static_cast<float>(std::max(0., found->second.endTime - Time::Elapsed()));
}

// While a countdown of this kind runs, a second start is ignored and its callback dropped; call
// PauseTimer first to replace it. With no time to wait the callback is called at once and no entry
// is made.
void TimeManager::StartCountdown(E_Item goodstype, float seconds, Action callback) {
    if (_itemTimers.contains(goodstype)) return;
    if (seconds <= 0) return Invoke(std::move(callback));
    const double endTime = Time::Elapsed() + seconds;
    _itemTimers[goodstype] = {StartCoroutine(StartItemTimer(goodstype, seconds, std::move(callback))), endTime};
}

Routine TimeManager::StartItemTimer(E_Item goodstype, float checktime, Action callback) {
    co_await Seconds(checktime);
    // The entry goes before the callback is called, as the callback may start a countdown of the
    // same kind, which StartCountdown would otherwise ignore.
    _itemTimers.erase(goodstype);
    Invoke(callback);
}
