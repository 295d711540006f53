/*
 * Gives the string id of a language's name and the target group of the device's language. The name
 * ids follow the enum's numbers from 1200, so a language numbered 3 has 1203 and renumbering the
 * enum would shift the names.
 */
#include "data/TableUtil.h"
#include "data/queries/RowSearch.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"

int TableUtil::GetLanguageDesIndex(E_Language language) {
    constexpr int FIRST_LANGUAGE_NAME = 1200;
    return IsEnumMember(language) ? FIRST_LANGUAGE_NAME + static_cast<int>(language) : 0;
}

E_LanguageGroup TableUtil::GetNationalGroup() {
    const auto language = static_cast<int32_t>(Platform::Get().GetDevice().Language());
    const auto* entry = FirstRow(TableManager::DeviceLanguage, [&](auto& row) { return row.Language == language; });
    // A language without a row counts as PrimaryTarget, but a row with an unknown group number
    // counts as OtherTarget.
    if (!entry) return E_LanguageGroup::PrimaryTarget;
    const auto group = static_cast<E_LanguageGroup>(entry->Group);
    return IsEnumMember(group) ? group : E_LanguageGroup::OtherTarget;
}
