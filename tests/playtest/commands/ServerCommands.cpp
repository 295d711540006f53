// The outside world of the local backends: what goes wrong there, what it serves and what it has been told.

#include <nlohmann/json.hpp>

#include "data/TableVersion.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "services/TableArchive.h"
#include "services/local/LocalServer.h"
#include "tests/playtest/Command.h"

namespace {

using namespace LocalServer;

void SetMember(const char* file, const std::string& name, const std::string& value) {
    Json object = ReadObject(Folder() / file);
    object[name] = value;
    if (value == "clear") object.erase(name);
    if (!Write(Folder() / file, object)) throw PlaytestFailure("the server folder cannot be written");
}

// How many analytics events have this name and the parameters KEY=VALUE from the word `first` on.
int CountEvents(const std::string& name, const Arguments& arguments, size_t first) {
    const std::string lines = Files::Read(Folder() / ANALYTICS_FILE).value_or("");
    return static_cast<int>(std::ranges::count_if(Split(lines, '\n'), [&](std::string_view line) {
        Json event = ParseObject(line);
        bool matches = TextOf(event, "name") == name;
        for (size_t i = first; arguments.Has(i); ++i) {
            const std::vector<std::string_view> pair = Split(arguments.Word(i), '=');
            matches &= TextOf(event["parameters"], std::string(pair.front())) == pair.back();
        }
        return matches;
    }));
}

// fault OPERATION fail|cancel|hang|SECONDS|clear
const Command FAULT("fault", [](Playtest&, const Arguments& arguments) {
    SetMember(FAULTS_FILE, arguments.Word(0), arguments.Word(1));
});

// network None|Wifi|MobileData
const Command NETWORK("network", [](Playtest& game, const Arguments& arguments) {
    const auto wanted = ParseEnum<Reachability>(arguments.Word(0));
    if (!wanted) throw PlaytestFailure("it must be None, Wifi or MobileData");
    SetMember(FAULTS_FILE, "reachability", arguments.Word(0));
    game.Await([&] { return Platform::Get().GetDevice().GetReachability() == wanted; }, "the network to change");
});

// remote KEY VALUE|clear
const Command REMOTE("remote", [](Playtest&, const Arguments& arguments) {
    SetMember(REMOTE_CONFIG_FILE, arguments.Word(0), arguments.Word(1));
});

// publish-tables DATE: the built-in set.
const Command PUBLISH_TABLES("publish-tables", [](Playtest&, const Arguments& arguments) {
    const std::string& version = Platform::Get().GetDevice().AppVersion();
    const Outcome published = TableArchive::Publish(Platform::Get().GetFolders().assets / "Table", Folder(), version,
                                                    {.MinAppVersion = version, .Date = arguments.Integer(0)});
    if (!published) throw PlaytestFailure(published.error);
});

// expect-event NAME [KEY=VALUE...]
const Command EXPECT_EVENT("expect-event", [](Playtest&, const Arguments& arguments) {
    if (CountEvents(arguments.Word(0), arguments, 1) == 0) throw PlaytestFailure("no such event was sent");
});

// expect-events COUNT NAME [KEY=VALUE...]
const Command EXPECT_EVENTS("expect-events", [](Playtest&, const Arguments& arguments) {
    const int count = CountEvents(arguments.Word(1), arguments, 2);
    if (count != arguments.Integer(0)) throw PlaytestFailure(fmt::format("there are {}", count));
});

// watch-ad: waits for the house advertisement, sits through it and closes it.
const Command WATCH_AD("watch-ad", [](Playtest& game, const Arguments&) {
    game.Run("await UI_Popup_Local_HouseAd/Done 30\ntap UI_Popup_Local_HouseAd/Done");
    game.Step(2);
});

}  // namespace
