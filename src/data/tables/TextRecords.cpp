/*
 * Uses the language's number as an index, so the columns must keep the order of E_Language; 13 or
 * above gives the shared empty string.
 */
#include "data/tables/TextRecords.h"

#include <array>

const std::string& Table_String_Data::In(E_Language language) const {
    static const std::string NO_TEXT;
    const std::array columns{&String_Ko, &String_En,    &String_Ja, &String_DE, &String_ES,    &String_Fr,   &String_ID,
                             &String_MS, &String_pt_PT, &String_th, &String_vi, &String_zh_CN, &String_zh_TW};
    const auto column = static_cast<size_t>(language);
    return column < columns.size() ? *columns[column] : NO_TEXT;
}
