#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Strings.h"
#include "userdata/records/RecordError.h"

// The stored form of the records: compact JSON, members in declaration order and entries in insertion order. Reading
// takes nothing on trust: a missing member keeps its default, an unknown one is ignored, null stands for an empty
// collection, record or text, and anything else that does not fit throws RecordError. Heavy: for source files only.
namespace RecordJson {

using Json = nlohmann::ordered_json;

template <class T>
concept Record = requires { T::FIELD_NAMES; };

Json ParseDocument(std::string_view text);
std::string ToText(const Json& json);
void Expect(bool fits, const char* what);

void Read(const Json& json, int& value);
void Read(const Json& json, bool& value);
void Read(const Json& json, std::string& value);
void Read(const Json& json, std::optional<std::string>& value);
void Read(const Json& json, DateTime& value);
template <class T>
void Read(const Json& json, std::vector<T>& list);
template <class Key, class T>
void Read(const Json& json, OrderedMap<Key, T>& map);
template <Record T>
void Read(const Json& json, T& record);

Json Write(int value);
Json Write(bool value);
Json Write(const std::string& value);
Json Write(const std::optional<std::string>& value);
Json Write(DateTime value);
template <class T>
Json Write(const std::vector<T>& list);
template <class Key, class T>
Json Write(const OrderedMap<Key, T>& map);
template <Record T>
Json Write(const T& record);

template <class Key>
Key ReadKey(const std::string& text) {
    std::optional<Key> key;
    if constexpr (NamedEnum<Key>) {
        key = ParseEnum<Key>(text);
    } else if constexpr (std::is_same_v<Key, int>) {
        key = ParseInt(text);
    } else {
        key = text;
    }
    Expect(key.has_value(), "a valid key");
    return *key;
}

// Calls `visit` with the name and the value of each member.
template <class T, class Visitor>
void ForEachField(T& record, Visitor visit) {
    static const std::vector<std::string_view> names = Split(T::FIELD_NAMES, ',');
    T::VisitFields(record, [&](auto&... members) {
        size_t position = 0;
        (visit(std::string(Trim(names[position++])), members), ...);
    });
}

template <class T>
void Read(const Json& json, std::vector<T>& list) {
    Expect(json.is_array() || json.is_null(), "a list");
    for (const Json& element : json) Read(element, list.emplace_back());
}

template <class Key, class T>
void Read(const Json& json, OrderedMap<Key, T>& map) {
    Expect(json.is_object() || json.is_null(), "an object");
    for (auto entry = json.begin(); entry != json.end(); ++entry) {
        T value{};
        Read(entry.value(), value);
        map.insert_or_assign(ReadKey<Key>(entry.key()), std::move(value));
    }
}

template <Record T>
void Read(const Json& json, T& record) {
    Expect(json.is_object() || json.is_null(), "an object");
    ForEachField(record, [&](const std::string& name, auto& member) {
        const auto found = json.find(name);
        if (found == json.end()) return;
        try {
            Read(*found, member);
        } catch (const RecordError& error) {
            throw RecordError(name + ": " + error.what());
        }
    });
}

template <class T>
Json Write(const std::vector<T>& list) {
    Json json = Json::array();
    for (const T& element : list) json.push_back(Write(element));
    return json;
}

template <class Key, class T>
Json Write(const OrderedMap<Key, T>& map) {
    Json json = Json::object();
    for (const auto& [key, value] : map) json[fmt::format("{}", key)] = Write(value);
    return json;
}

template <Record T>
Json Write(const T& record) {
    Json json = Json::object();
    ForEachField(record, [&](const std::string& name, const auto& member) { json[name] = Write(member); });
    return json;
}

// The empty text gives a new record.
template <Record T>
T FromText(std::string_view text) {
    T record;
    if (!text.empty()) Read(ParseDocument(text), record);
    return record;
}

}  // namespace RecordJson
