/*
 * Tells which theme or timed offer is running and how long it has left, by the UTC clock. Theme
 * terms carry no year: their ends are numbers of month times 100 plus day, compared with today's
 * number, and a year is added only to work out the time left. Offers are judged by a counter, a
 * weekday or a span of days in the current month.
 */
#include "data/TableUtil.h"
#include "data/queries/RowSearch.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"

namespace {

DateTime Now() {
    return Platform::Get().GetClock().UtcNow();
}

// 5 March gives 305 and 31 December 1231. The numbers sort like the calendar, but their
// differences are not days.
int TermDayOf(DateTime moment) {
    return moment.Month() * 100 + moment.Day();
}

// For a term from 1201 to 215, 10 December (1210) is past the start, so the end is 15 February of
// the next year; on 10 January (110) it is in the same year.
DateTime LastDayOf(const Table_Theme_Data& theme, DateTime now) {
    // An end that cannot be a date becomes the earliest one, so the time left is negative.
    if (theme.TermEnd < 101 || theme.TermEnd > 1231) return DateTime::MinValue();
    const bool endsNextYear = theme.TermEnd < theme.TermStart && TermDayOf(now) >= theme.TermStart;
    const int year = now.Year() + (endsNextYear ? 1 : 0);
    const int month = theme.TermEnd / 100;
    // The day is fitted to the month: 229 means 28 February in a common year.
    return DateTime(year, month, std::clamp(theme.TermEnd % 100, 1, DateTime::DaysInMonth(year, month)));
}

}  // namespace

const Table_Theme_Data* TableUtil::GetThemeData() {
    return FirstRow(TableManager::Theme, [today = TermDayOf(Now())](auto& row) { return row.IsInTerm(today); });
}

int TableUtil::GetOpenedTheme() {
    const Table_Theme_Data* theme = FirstRow(TableManager::Theme, [today = TermDayOf(Now())](auto& row) {
        return row.TermStart <= today && today <= row.TermEnd;
    });
    return theme ? theme->Theme : -1;
}

TimeSpan TableUtil::GetThemeEndLeftTime(int theme) {
    const Table_Theme_Data* row = TableManager::Theme->Find(theme);
    if (!row) return {};
    const DateTime now = Now();
    return LastDayOf(*row, now).AddDays(1).AddSeconds(-1) - now;
}

bool TableUtil::CondData_IsStartPossible(const Table_CondPackage_Data* offer, int counter) {
    if (!offer) return false;
    switch (offer->Condition) {
        case E_CondPackage::LevelFail:
            return counter >= offer->Value2;
        case E_CondPackage::LevelClear:
            return counter >= offer->Value1;
        case E_CondPackage::MonthDate:
            // The opening time plays no part for MonthDate, so any value would do here.
            return CondData_GetLeftTime(offer, DateTime::MinValue()) > 0;
        case E_CondPackage::Weekly:
            return Now().Weekday() == offer->Value1;
        default:
            return false;
    }
}

double TableUtil::CondData_GetLeftTime(const Table_CondPackage_Data* offer, DateTime openTime) {
    if (!offer) return 0;
    const DateTime now = Now();
    if (offer->Condition != E_CondPackage::MonthDate)
        return (openTime.AddSeconds(offer->LimiteTime) - now).TotalSeconds();
    // Zero before the first day makes CondData_IsStartPossible refuse the offer.
    if (now.Day() < offer->Value1) return 0;
    const int lastDay = std::clamp(offer->Value2, 0, DateTime::DaysInMonth(now.Year(), now.Month()));
    // Counting from the 1st, `lastDay` days lead to the midnight after the last day: 10 ends the
    // offer at 00:00 on the 11th.
    return (DateTime(now.Year(), now.Month(), 1).AddDays(lastDay) - now).TotalSeconds();
}
