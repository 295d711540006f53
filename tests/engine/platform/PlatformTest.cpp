/*
 * Checks the engine's ties to the operating system: the data folder and its lock, posted
 * callbacks, user folders, time zones, language, desktop helpers and text encodings. Where a
 * result depends on the user's settings, the test sets environment variables for its own scope and
 * then builds the object that reads them, so the variable has to be declared first. Work that may
 * finish in the background, such as saving or running a helper, is polled for with Eventually
 * instead of being read at once.
 */
#include "engine/platform/Platform.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Device.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Sha256.h"
#include "engine/platform/Url.h"
#include "tests/engine/support/Eventually.h"
#include "tests/engine/support/LogCapture.h"
#include "tests/engine/support/TestPlatform.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Sets an environment variable until the end of the scope.
class ScopedVariable {
public:
    // The old value is copied before setenv, which may invalidate the pointer that getenv
    // returned.
    ScopedVariable(const char* name, const std::string& value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }

private:
    // Held as a pointer, so the name must outlive the object; the tests pass literals.
    const char* _name;
    std::optional<std::string> _old;
};

TEST(Platform, HoldsItsDataFolderAndSavesAtFrameEndAndOnLeaving) {
    const TemporaryFolder home;
    {
        Platform platform(TestPlatformOptions(home.Path()));
        EXPECT_THAT([&] { FolderLock second(home.Path()); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
        platform.GetPreferences().SetInt("Coins", 1);
        platform.EndFrame();
        EXPECT_TRUE(Eventually([&] { return Files::Exists(home / "prefs.json"); }));
        // No EndFrame follows this change, so only leaving the scope can save the 2 that the last
        // line reads back.
        platform.GetPreferences().SetInt("Coins", 2);
    }
    EXPECT_THROW(Platform(TestPlatformOptions(home / "prefs.json")), std::runtime_error);
    EXPECT_EQ(Platform(TestPlatformOptions(home.Path())).GetPreferences().GetInt("Coins"), 2);
}

TEST(Platform, DeliversRepliesInOrderOnALaterFrame) {
    TestPlatform platform;
    std::string heard;
    platform->Post([&] {
        heard += 'a';
        // Posted during an Update, so it waits for the next one; draining the queue until it is
        // empty would give "abc" at once.
        platform->Post([&] { heard += 'c'; });
    });
    // Joining the thread puts 'b' in the queue after 'a' and before the first Update.
    std::thread([&] { platform->Post([&] { heard += 'b'; }); }).join();
    EXPECT_EQ(heard, "");
    platform->Update();
    EXPECT_EQ(heard, "ab");
    platform->Update();
    EXPECT_EQ(heard, "abc");
}

TEST(Folders, DefaultToTheUsersOwn) {
    const TemporaryFolder user;
    // A relative XDG path does not count, so the data folder falls back to HOME, while the
    // absolute cache path is used.
    const ScopedVariable home("HOME", user.Path()), data("XDG_DATA_HOME", "relative"),
        cache("XDG_CACHE_HOME", user / "c");
    const Folders folders = Folders::Prepare("Cake", "", "");
    EXPECT_EQ(folders.data, user / ".local/share/cake");
    EXPECT_EQ(folders.cache, user / "c/cake");
}

TEST(Clock, AVirtualOneMovesOnlyWhenToldAndARealOneKnowsSummerTime) {
    // One hour ahead of UTC, and two from the last Sunday of March to the last Sunday of October.
    const ScopedVariable zone("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    Clock still(DateTime(2026, 3, 11, 23));
    still.Advance(TimeSpan::FromHours(2));
    EXPECT_EQ(still.UtcNow().ToRoundTrip(), "2026-03-12T01:00:00Z");
    EXPECT_EQ(still.LocalNow(), still.UtcNow());

    const Clock real;
    EXPECT_NEAR((real.UtcNow() - DateTime::UnixEpoch()).TotalSeconds(), static_cast<double>(std::time(nullptr)), 60);
    EXPECT_EQ(real.ToLocal(DateTime(2026, 7, 1, 12)), DateTime(2026, 7, 1, 14));
    // Summer time starts this night at 2:00, so 1:30 is still one hour ahead and gives 0:30 UTC.
    EXPECT_EQ(real.ToUtc(DateTime(2026, 3, 29, 1, 30)), DateTime(2026, 3, 29, 0, 30));
}

TEST(Device, TakesItsLanguageFromTheOptionOrElseFromTheUser) {
    using enum SystemLanguage;
    const ScopedVariable wishes("LANGUAGE", "xx:ko_KR:en");
    // The empty code falls back to LANGUAGE, where xx is passed over for ko_KR. A script outranks
    // the region, so zh-Hans-HK is simplified, and C.UTF-8 stays Unknown although LANGUAGE is set.
    const std::tuple<const char*, SystemLanguage, const char*> cases[] = {
        {"", Korean, "KR"},
        {"ja", Japanese, ""},
        {"pt_BR.UTF-8", Portuguese, "BR"},
        {"zh", Chinese, ""},
        {"zh-TW", ChineseTraditional, "TW"},
        {"zh_CN", ChineseSimplified, "CN"},
        {"zh-Hans-HK", ChineseSimplified, "HK"},
        {"ms", Indonesian, "MY"},
        {"C.UTF-8", Unknown, ""},
    };
    for (const auto& [code, language, region] : cases) {
        const Device device({.language = code});
        EXPECT_EQ(device.Language(), language) << code;
        EXPECT_EQ(device.Region(), region) << code;
    }
    EXPECT_EQ(Device({.headless = true}).Language(), English);
}

TEST(Desktop, OpensOnlyWebAndMailLinks) {
    const LogCapture log;
    Desktop desktop("Cake", true);
    for (const char* url :
         {"https://a.example", "file:///etc/passwd", "--help", "", "http://a\nb", "mailto:a@b.example"}) {
        desktop.OpenLink(url);
    }
    EXPECT_THAT(desktop.OpenedLinks(), ElementsAre("https://a.example", "mailto:a@b.example"));
}

TEST(Desktop, HandsTextsToItsHelpersAsPlainArguments) {
    const TemporaryFolder bin;
    for (const char* helper : {"xdg-open", "notify-send"}) {
        // The fake helper writes its arguments, one pair of brackets apiece, to a file beside
        // itself.
        permissions(bin.Write(helper, "#!/bin/sh\nprintf '[%s]' \"$@\" > \"$0.got\"\n"),
                    std::filesystem::perms::owner_all);
    }
    const ScopedVariable path("PATH", bin.Path());
    Desktop desktop("Cake", false);
    EXPECT_TRUE(desktop.OpenLink("https://a.example/?q=$(id); x"));
    EXPECT_TRUE(desktop.Notify({"-t", "<b>&"}));
    // The -- keeps the title -t from being read as an option, and the empty icon remains an
    // argument of its own. The body arrives with its markup characters escaped.
    EXPECT_TRUE(Eventually([&] {
        return Files::Read(bin / "xdg-open.got") == "[https://a.example/?q=$(id); x]" &&
               Files::Read(bin / "notify-send.got") == "[--app-name][Cake][--icon][][--][-t][&lt;b&gt;&amp;]";
    }));
}

TEST(Encodings, MatchTheirStandards) {
    EXPECT_EQ(Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(PercentEncode("a b&é/~\n"), "a%20b%26%C3%A9%2F~%0A");
    EXPECT_THAT(Guid::New().ToString(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

}  // namespace
