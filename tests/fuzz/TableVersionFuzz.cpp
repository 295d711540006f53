// The version record published beside a table archive, and kept beside the cached set. A record that reads writes
// back into one that reads the same.

#include "data/TableVersion.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<VAZ::TableVersion> record = VAZ::TableVersion::FromJson(Fuzz::Text(data, size));
    if (!record) return 0;
    const std::optional<VAZ::TableVersion> again = VAZ::TableVersion::FromJson(record->ToJson());
    Fuzz::Require(again.has_value(), "a written record reads");
    Fuzz::Require(again->MinAppVersion == record->MinAppVersion && again->FileVersion == record->FileVersion &&
                      again->Date == record->Date && again->Date_String == record->Date_String,
                  "a written record reads the same");
    return 0;
}
