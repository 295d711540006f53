// Util: localised texts, and times and numbers as text.

#include "app/PlayerPrefsManager.h"
#include "app/Util.h"
#include "data/TableManager.h"
#include "data/tables/Records.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"

namespace {

constexpr int SEASON_DAYS_LEFT_TEXT = 1501;
constexpr int SEASON_TIME_LEFT_TEXT = 1502;
constexpr int DATE_RANGE_TEXT = 1506;

// By E_TimeUnit.
constexpr int UNIT_TEXTS[] = {1500, 1503, 1504, 1505};
constexpr const char* SHORT_UNITS[] = {"{0}d", "{0}h", "{0}m", "{0}s"};

// Pads to at least two digits, so 5 seconds give "05", while a longer amount such as 125 days
// stays whole.
std::string TwoDigits(int seconds, Util::E_TimeUnit unit) {
    return ToText(Util::GetTimeUnitAmount(seconds, unit), "D2");
}

}  // namespace

// Index 0 stands for "no text" and gets a fixed placeholder without touching the string table.
std::string Util::GetDes(int index) {
    return index == 0 ? "string index = empty" : GetDes(index, PlayerPrefsManager::Inst->CurrentLanguage);
}

// The string table must have been published by TableManager, since its pointer is null until then.
std::string Util::GetDes(int index, E_Language language) {
    return GetDes(index, TableManager::String->Find(index), language);
}

// A failed lookup comes back as visible text and not as an exception, so callers can show the
// result as it is. A row whose own index is 0 counts as missing.
std::string Util::GetDes(int index, const Table_String_Data* data, E_Language language) {
    if (!data || data->Index == 0) return fmt::format("string error : {}", index);
    return IsEnumMember(language) ? data->In(language) : fmt::format("empty : {}", index);
}

E_Language Util::ConvertToELanguage(SystemLanguage language) {
    using enum SystemLanguage;
    // clang-format off
    switch (language) {
        case French:             return E_Language::Fr;
        case German:             return E_Language::DE;
        // A device set to Indonesian in the region Malaysia gets Malay.
        case Indonesian:         return Platform::Get().GetDevice().Region() == "MY" ? E_Language::MS : E_Language::ID;
        case Japanese:           return E_Language::Ja;
        case Korean:             return E_Language::Ko;
        case Portuguese:         return E_Language::pt_PT;
        case Spanish:            return E_Language::ES;
        case Thai:               return E_Language::th;
        case Vietnamese:         return E_Language::vi;
        case ChineseSimplified:  return E_Language::zh_CN;
        case ChineseTraditional: return E_Language::zh_TW;
        default:                 return E_Language::En;
    }
    // clang-format on
}

// Gives one component of the span, not the whole span in that unit: 93784 seconds are 1 day, 2
// hours, 3 minutes and 4 seconds, so HOUR gives 2 and not 26. The array must keep the order of
// E_TimeUnit, whose value indexes it.
int Util::GetTimeUnitAmount(int seconds, E_TimeUnit unit) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    const int amounts[] = {span.Days(), span.Hours(), span.Minutes(), span.Seconds()};
    return IsEnumMember(unit) ? amounts[static_cast<int>(unit)] : 0;
}

// Units appear in the order given, and time in units left out is dropped: 3725 seconds as MIN and
// SEC give "02:05", without the hour. An empty list gives the bare number of seconds.
std::string Util::GetTimeString(int seconds, const std::vector<E_TimeUnit>& units) {
    if (units.empty()) return std::to_string(seconds);
    std::string text;
    for (E_TimeUnit unit : units) text += (text.empty() ? "" : ":") + TwoDigits(seconds, unit);
    return text;
}

// The fraction is cut off, not rounded, so 59.9 seconds show as 59.
std::string Util::GetTimeString(double seconds, const std::vector<E_TimeUnit>& units) {
    return GetTimeString(TimeSpan::FromSeconds(std::trunc(seconds)).WholeSeconds(), units);
}

std::string Util::GetTimeStringLocalized(int seconds, E_TimeUnit startUnit, int maxUnitCount) {
    return CreateTimeStringLocalized(seconds, GetUnitStrFormat_Localized, startUnit, maxUnitCount);
}

std::string Util::GetTimeStringLocalized_Small(int seconds, E_TimeUnit startUnit, int maxUnitCount) {
    return CreateTimeStringLocalized(seconds, GetUnitStrFormat_Small, startUnit, maxUnitCount);
}

// Walks from days down to seconds and writes the units that are above zero, starting at startUnit.
// With the short formats, 93784 seconds from HOUR with two units give "2h 3m"; the day is left
// out, not turned into hours. Zero seconds give an empty text.
std::string Util::CreateTimeStringLocalized(int seconds, GetTimeUnitStrFormatDelegate unitFormat, E_TimeUnit startUnit,
                                            int maxUnitCount) {
    // Zero or a negative count means no limit, which is the same as allowing every unit.
    int unitsLeft = maxUnitCount > 0 ? maxUnitCount : static_cast<int>(std::size(SHORT_UNITS));
    std::string text;
    for (E_TimeUnit unit : EnumValues<E_TimeUnit>()) {
        const int amount = GetTimeUnitAmount(seconds, unit);
        // Skipped units do not use up the count: 86460 seconds with two units give "1d 1m",
        // passing over the zero hours.
        if (unit < startUnit || amount <= 0) continue;
        text += Format(unitFormat(unit), amount);
        if (--unitsLeft == 0) break;
        text += ' ';
    }
    return text;
}

std::string Util::GetUnitStrFormat_Localized(E_TimeUnit unit) {
    const std::string format = IsEnumMember(unit) ? GetDes(UNIT_TEXTS[static_cast<int>(unit)]) : "";
    // An unknown unit or an empty text in the table still shows the bare amount.
    return format.empty() ? "{0}" : format;
}

std::string Util::GetUnitStrFormat_Small(E_TimeUnit unit) {
    return IsEnumMember(unit) ? SHORT_UNITS[static_cast<int>(unit)] : "{0}";
}

std::string Util::GetSeasonTimeString(int seconds) {
    using enum E_TimeUnit;
    // From one day on, only the days are shown, so 93784 seconds count as 1 day. Below that, the
    // hours stay under 24 and the clock form loses nothing.
    if (const int days = GetTimeUnitAmount(seconds, DAY); days != 0) return Format(GetDes(SEASON_DAYS_LEFT_TEXT), days);
    return Format(GetDes(SEASON_TIME_LEFT_TEXT), TwoDigits(seconds, HOUR), TwoDigits(seconds, MIN),
                  TwoDigits(seconds, SEC));
}

// A date is month times 100 plus day, so 1225 splits into 12 and 25, and the limits are 1 January
// and 31 December. The start may be the larger number, as in a range from 1225 to 105 across the
// new year.
std::string Util::ConvertToDate(int dateStartValue, int dateValue) {
    const auto isInYear = [](int date) { return date >= 101 && date <= 1231; };
    if (!isInYear(dateStartValue) || !isInYear(dateValue)) return "Invalid Date";
    return Format(GetDes(DATE_RANGE_TEXT), dateStartValue / 100, dateStartValue % 100, dateValue / 100,
                  dateValue % 100);
}

// Takes a share of one: 0.25 becomes 25 percent. Nothing is clamped, so 1.5 becomes 150.
std::string Util::GetNormalizedString(float value) {
    return Format("{0}%", value * 100);
}
