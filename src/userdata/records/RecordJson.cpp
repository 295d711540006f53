/*
 * Turns text into a JSON tree and single values into and out of it; the templates in the header
 * build records and collections from these overloads. Whatever does not fit leaves as a
 * RecordError, so callers have one type to catch.
 */
#include "userdata/records/RecordJson.h"

#include <utility>

#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"

namespace RecordJson {

Json ParseDocument(std::string_view text) {
    // The library copies values recursively as an object grows, so endless nesting would overflow the stack.
    constexpr int MAX_DEPTH = 32;
    try {
        return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
            // A RecordError is no Json::exception, so it passes the catch below unchanged.
            Expect(depth <= MAX_DEPTH, "less nesting");
            return true;
        });
    } catch (const Json::exception& error) {
        throw RecordError(fmt::format("not JSON (error {})", error.id));
    }
}

std::string ToText(const Json& json) {
    // A stray byte in a nickname must not stop the account from saving.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Expect(bool fits, const char* what) {
    if (!fits) throw RecordError(fmt::format("expected {}", what));
}

void Read(const Json& json, int& value) {
    // The library keeps unsigned and signed integers apart, so each is checked in its own width
    // before narrowing: 4294967296 would otherwise become 0. A number such as 3.0 is a float and
    // is refused.
    const bool fits = json.is_number_unsigned() ? std::in_range<int>(json.get<uint64_t>())
                                                : json.is_number_integer() && std::in_range<int>(json.get<int64_t>());
    Expect(fits, "a 32-bit integer");
    value = json.get<int>();
}

void Read(const Json& json, bool& value) {
    Expect(json.is_boolean(), "true or false");
    value = json.get<bool>();
}

void Read(const Json& json, std::string& value) {
    Expect(json.is_string() || json.is_null(), "a text");
    if (json.is_string()) value = json.get<std::string>();
}

void Read(const Json& json, std::optional<std::string>& value) {
    // Null leaves the value as it was, which in a new record is empty.
    if (!json.is_null()) Read(json, value.emplace());
}

void Read(const Json& json, DateTime& value) {
    const auto moment = json.is_string() ? DateTime::ParseRoundTrip(json.get<std::string>()) : std::nullopt;
    Expect(moment.has_value(), "a date and time");
    value = *moment;
}

Json Write(int value) {
    return value;
}

Json Write(bool value) {
    return value;
}

Json Write(const std::string& value) {
    return value;
}

Json Write(const std::optional<std::string>& value) {
    return value ? Json(*value) : Json();
}

Json Write(DateTime value) {
    // Records can be written before a platform exists; the offset is then zero.
    return value.ToRoundTrip(Platform::Exists() ? Platform::Get().GetClock().LocalOffset() : TimeSpan());
}

}  // namespace RecordJson
