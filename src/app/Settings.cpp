/*
 * Turns a JSON object into a Settings value, starting from the defaults. Parse looks each key up
 * in MEMBERS, which gives a pointer to the member, and the member's type selects the Read overload
 * that checks and stores the value. Limits that a type cannot express are checked once all keys
 * are in. The first problem ends the parse with a std::runtime_error, and Load puts the file's
 * name in front of its message.
 */
#include "app/Settings.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <variant>

#include "engine/core/Strings.h"
#include "engine/platform/Files.h"

Settings Settings::Current;

namespace {

using Texts = std::map<std::string, std::string>;
using Levels = std::map<int, int>;
using Member =
    std::variant<bool Settings::*, int Settings::*, float Settings::*, std::string Settings::*,
                 E_VazPlatform Settings::*, Texts Settings::*, Levels Settings::*, std::vector<int> Settings::*>;

// Makes the JSON key and the member pointer from one name, so the two cannot drift apart.
#define SETTING(name) {#name, &Settings::name}
const std::map<std::string, Member> MEMBERS = {
    SETTING(platform),
    SETTING(firstScene),
    SETTING(editor),
    SETTING(debugBuild),
    SETTING(cheats),
    SETTING(skipTutorial),
    SETTING(beta),
    SETTING(testAdOnWifi),
    SETTING(console),
    SETTING(simulatorStage),
    SETTING(simulatorActive),
    SETTING(simulatorDetermineSpeed),
    SETTING(simulatorMergeSpeed),
    SETTING(simulatorUpgrades),
    SETTING(simulatorBoosts),
    SETTING(serverFolder),
    SETTING(networkTimeHost),
    SETTING(networkTimePort),
    SETTING(webClientId),
    SETTING(cloudAppId),
    SETTING(cloudStorageHost),
    SETTING(cloudBucketSuffix),
    SETTING(tableDownloadSeconds),
    SETTING(adUnitInterstitial),
    SETTING(adUnitReward),
    SETTING(attributionIds),
    SETTING(termsUrl),
    SETTING(termsUrlKorean),
    SETTING(privacyUrl),
    SETTING(privacyUrlKorean),
    SETTING(storeUrl),
    SETTING(supportEmail),
};

// `expected` completes the sentence, as in: "cheats" must be true or false. Each Read checks the
// type through this before converting, because the JSON library's own exceptions are not
// std::runtime_error and would pass through Load without the file's name.
void Require(bool holds, std::string_view key, std::string_view expected) {
    if (!holds) throw std::runtime_error(fmt::format("\"{}\" must be {}", key, expected));
}

void Read(std::string_view key, const nlohmann::json& json, bool& value) {
    Require(json.is_boolean(), key, "true or false");
    value = json;
}

void Read(std::string_view key, const nlohmann::json& json, int& value) {
    // The comparison catches numbers too large for an int: 4294967297 would be cut to 1, which no
    // longer equals the original. 1.0 is refused as well, being stored as a floating-point number.
    Require(json.is_number_integer() && json == json.get<int>(), key, "a whole number");
    value = json;
}

void Read(std::string_view key, const nlohmann::json& json, std::string& value) {
    Require(json.is_string(), key, "a text");
    value = json;
}

void Read(std::string_view key, const nlohmann::json& json, Texts& values) {
    Require(json.is_object(), key, "an object of texts");
    // Passes the entry's name on as the key, so that an error points at the entry and not at the
    // whole object.
    for (const auto& [name, text] : json.items()) Read(name, text, values[name]);
}

void Read(std::string_view key, const nlohmann::json& json, float& value) {
    // A double beyond a float's range would become infinite.
    Require(json.is_number() && std::isfinite(json.get<float>()), key, "a number");
    value = json;
}

void Read(std::string_view key, const nlohmann::json& json, std::vector<int>& values) {
    Require(json.is_array(), key, "a list of whole numbers");
    // Appends a 0 and reads into it. Items have no name, so an error carries the list's key.
    for (const nlohmann::json& number : json) Read(key, number, values.emplace_back());
}

void Read(std::string_view key, const nlohmann::json& json, Levels& values) {
    Require(json.is_object(), key, "an object of levels");
    for (const auto& [name, level] : json.items()) {
        // JSON keys are always texts, so the group is parsed from one: {"3": 2} gives group 3 the
        // level 2.
        const std::optional<int> group = ParseInt(name);
        Require(group.has_value(), name, "a group's number");
        Read(name, level, values[*group]);
        // The level is already stored here, but a throw abandons the whole Settings object that
        // Parse is filling.
        Require(values[*group] >= 0, name, "0 or more");
    }
}

template <NamedEnum E>
void Read(std::string_view key, const nlohmann::json& json, E& value) {
    // A value that is not a text and a name that is not a member end alike, in an error that lists
    // the choices.
    const auto member = json.is_string() ? ParseEnum<E>(json.get<std::string>()) : std::nullopt;
    Require(member.has_value(), key, fmt::format("one of {}", EnumMemberList(E{})));
    value = *member;
}

}  // namespace

Settings Settings::Parse(std::string_view json) {
    nlohmann::json values;
    try {
        values = nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(fmt::format("not valid JSON: {}", error.what()));
    }
    if (!values.is_object()) throw std::runtime_error("the settings must be a JSON object");

    Settings settings;
    for (const auto& [key, value] : values.items()) {
        const auto found = MEMBERS.find(key);
        if (found == MEMBERS.end()) throw std::runtime_error(fmt::format("there is no setting \"{}\"", key));
        // The lambda is compiled once for each type in Member, so a new type there needs a Read
        // overload.
        std::visit([&](auto member) { Read(key, value, settings.*member); }, found->second);
    }
    // Tested on the final values, whether they came from the text or from the defaults. Ports 0
    // and 65536 are both refused.
    Require(settings.networkTimePort > 0 && settings.networkTimePort <= UINT16_MAX, "networkTimePort",
            "from 1 to 65535");
    Require(settings.simulatorMergeSpeed > 0, "simulatorMergeSpeed", "above 0");
    Require(settings.tableDownloadSeconds > 0, "tableDownloadSeconds", "above 0");
    return settings;
}

Settings Settings::Load(const std::filesystem::path& file) {
    try {
        const std::optional<std::string> text = Files::Read(file);
        if (!text) throw std::runtime_error("the settings file cannot be read");
        return Parse(*text);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}
