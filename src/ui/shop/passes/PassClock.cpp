/*
 * Turns remaining seconds into display text, measures the time left in a season and repeats an
 * update at an interval.
 */
#include "ui/shop/passes/PassClock.h"

#include "app/Util.h"
#include "data/TableUtil.h"
#include "data/tables/Records.h"

namespace {

constexpr int DAYS_HOURS_MINUTES = 1507;

}  // namespace

std::string PassClock::SpanText(double seconds) {
    // A negative time counts as 0. For example, 100000 seconds give 1 day, 3 hours and 46 minutes;
    // the last 40 seconds are dropped.
    const TimeSpan span = TimeSpan::FromSeconds(std::max(seconds, 0.0));
    return Format(Util::GetDes(DAYS_HOURS_MINUTES), span.Days(), span.Hours(), span.Minutes());
}

double PassClock::SeasonSecondsLeft(const Table_Theme_Data& season) {
    // Rows are compared by address, so the caller must pass the table's own row and not a copy.
    return &season == TableUtil::GetThemeData() ? TableUtil::GetThemeEndLeftTime(season.Index).TotalSeconds() : 0;
}

Routine PassClock::Every(float seconds, Action update) {
    // The wait stands in the loop's step, after the update. The loop has no end of its own, so
    // whoever starts it has to stop it.
    for (;; co_await Seconds(seconds)) update();
}
