// A time stamp as the save and the cloud hold it, in the present form, the forms of older saves, or the round-trip
// form of the records. A stamp that reads writes back into one that reads to the same moment.

#include "engine/core/DateTime.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    for (const std::string_view form : {DateTime::STAMP, std::string_view("dd/MM/yyyy"), std::string_view("MM/dd/yyyy"),
                                        std::string_view("yyyy.MM.dd HH:mm:ss")}) {
        const std::optional<DateTime> time = DateTime::ParseExact(text, form);
        if (!time) continue;
        const std::optional<DateTime> again = DateTime::ParseExact(time->ToString(form), form);
        Fuzz::Require(again && again->Ticks() == time->Ticks(), "a written stamp reads the same");
    }
    if (const std::optional<DateTime> time = DateTime::ParseRoundTrip(text)) {
        const std::optional<DateTime> again = DateTime::ParseRoundTrip(time->ToRoundTrip());
        Fuzz::Require(again && again->Ticks() == time->Ticks(), "a written moment reads the same");
    }
    return 0;
}
