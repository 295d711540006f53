#include "data/TableVersion.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace VAZ {

namespace {

// Not the ordered kind, which copies members as it grows: on deeply nested input that overflows the stack.
using Json = nlohmann::json;

// False if the member is there but does not fit the field.
template <class T>
bool ReadMember(const Json& record, const char* name, T& field) {
    const auto member = record.find(name);
    if (member == record.end() || member->is_null()) return true;
    if constexpr (std::is_integral_v<T>) {
        const bool fits = member->is_number_unsigned()
                              ? std::in_range<T>(member->get<uint64_t>())
                              : member->is_number_integer() && std::in_range<T>(member->get<int64_t>());
        if (!fits) return false;
    } else if (!member->is_string()) {
        return false;
    }
    member->get_to(field);
    return true;
}

}  // namespace

std::optional<TableVersion> TableVersion::FromJson(std::string_view text) {
    const Json record = Json::parse(text, nullptr, false);
    TableVersion version;
    const bool valid = record.is_object() && ReadMember(record, "MinAppVersion", version.MinAppVersion) &&
                       ReadMember(record, "FileVersion", version.FileVersion) &&
                       ReadMember(record, "Date", version.Date) &&
                       ReadMember(record, "Date_String", version.Date_String);
    return valid ? std::optional(version) : std::nullopt;
}

std::string TableVersion::ToJson() const {
    return nlohmann::ordered_json{
        {"MinAppVersion", MinAppVersion}, {"FileVersion", FileVersion}, {"Date", Date}, {"Date_String", Date_String}}
        .dump();
}

}  // namespace VAZ
