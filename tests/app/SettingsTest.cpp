/*
 * Parses settings from JSON text and checks that named keys replace their defaults while others
 * keep them, and that bad input throws an error which points at the mistake.
 */
#include "app/Settings.h"

#include <gtest/gtest.h>

namespace {

// Turns a thrown message into a value. Input that is wrongly accepted gives "no error", which
// contains none of the expected fragments, so its case fails.
std::string ErrorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no error";
}

TEST(Settings, AFileOverridesOnlyWhatItNames) {
    const Settings settings =
        Settings::Parse(R"({"cheats": true, "platform": "APPLE", "networkTimePort": 1230, "firstScene": "X"})");
    EXPECT_TRUE(settings.cheats);
    EXPECT_EQ(settings.platform, E_VazPlatform::APPLE);
    EXPECT_EQ(settings.networkTimePort, 1230);
    EXPECT_EQ(settings.firstScene, "X");
    EXPECT_EQ(settings.termsUrl, Settings().termsUrl);
}

TEST(Settings, ABadFileSaysWhatIsWrong) {
    // 4294967419 is 2^32 + 123, so cutting it to 32 bits first would let it pass as port 123.
    // 1e300 is valid JSON but too large for a float.
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"cheats\": }", "line 2"},
        {"[]", "JSON object"},
        {R"({"cheat": true})", "no setting \"cheat\""},
        {R"({"cheats": 1})", "\"cheats\" must be true or false"},
        {R"({"firstScene": null})", "must be a text"},
        {R"({"platform": "apple"})", "GOOGLE, APPLE"},
        {R"({"networkTimePort": 4294967419})", "whole number"},
        {R"({"networkTimePort": 70000})", "65535"},
        {R"({"simulatorMergeSpeed": 1e300})", "\"simulatorMergeSpeed\" must be a number"},
    };
    for (const auto& test : cases) {
        const std::string error = ErrorOf([&] { Settings::Parse(test.first); });
        EXPECT_NE(error.find(test.second), std::string::npos) << error;
    }
    EXPECT_TRUE(ErrorOf([] { Settings::Load("missing.json"); }).starts_with("missing.json: "));
}

}  // namespace
