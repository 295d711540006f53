/*
 * Simulates a remote server and the device's own services: where their files lie, how JSON is read
 * and written, and how a request answers, fails or stalls. The faults file maps an operation's
 * name to "fail", "cancel", "hang" or a delay in seconds, and is read again for each request, so a
 * change takes effect while the game runs. DeviceAnswers covers work that needs no network, and
 * Answers adds the check for a connection.
 */
#include "services/local/LocalServer.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"

namespace LocalServer {

namespace {

// Bytes that are not UTF-8 are replaced, where the default handler would throw. An indent of -1
// puts the whole value on one line, so an appended file holds one record to a line.
std::string Dump(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

std::filesystem::path Folder() {
    const std::string& chosen = Settings::Current.serverFolder;
    return chosen.empty() ? Platform::Get().GetFolders().data / "server" : std::filesystem::absolute(chosen);
}

std::filesystem::path DeviceFolder() {
    return Platform::Get().GetFolders().data / "device";
}

Json ParseObject(std::string_view text) {
    // Copying a value recurses, so a text of nothing but brackets could overflow the stack.
    constexpr int DEEPEST = 8;
    bool isTooDeep = false;
    const auto keep = [&](int depth, Json::parse_event_t, Json&) {
        isTooDeep |= depth > DEEPEST;
        return !isTooDeep;
    };
    // Malformed text gives a discarded value instead of an exception, and so ends as null below.
    Json object = Json::parse(text, keep, false);
    return object.is_object() && !isTooDeep ? std::move(object) : Json();
}

Json ReadObject(const std::filesystem::path& file) {
    const std::optional<std::string> text = Files::Read(file);
    return text ? ParseObject(*text) : Json();
}

std::string TextOf(const Json& object, const std::string& name) {
    const auto member = object.find(name);
    // The number 5 gives the text 5, while a missing, null or nested member gives an empty text.
    if (member == object.end() || member->is_null() || member->is_structured()) return {};
    return member->is_string() ? member->get<std::string>() : member->dump();
}

bool Write(const std::filesystem::path& file, const Json& object) {
    const Outcome written = Files::Replace(file, Dump(object, 2));
    if (!written) Log::Warning("[Local server] {}", written.error);
    return static_cast<bool>(written);
}

bool AppendRecord(const std::filesystem::path& file, const Json& members) {
    Json record = {{"time", Platform::Get().GetClock().UtcNow().ToString()}};
    record.update(members);

    Files::MakeFolders(file.parent_path());
    std::ofstream stream(file, std::ios::app);
    stream << Dump(record, -1) << std::flush;
    if (!stream) Log::Warning("[Local server] Cannot add to {}", file.string());
    return stream.good();
}

std::string FaultOf(const std::string& operation) {
    return TextOf(ReadObject(Folder() / FAULTS_FILE), operation);
}

Task<bool> DeviceAnswers(std::string operation, float timeout) {
    const std::string fault = FaultOf(operation);
    // A fault of 2.5 with a timeout of 10 answers true after 2.5 seconds; with a timeout of 2 it
    // gives false after 2. A hang waits out the whole timeout.
    const float delay = fault == "hang" ? std::numeric_limits<float>::infinity() : ParseFloat(fault).value_or(0);
    co_await NextFrame();
    co_await RealSeconds(std::min(delay, timeout));
    co_return delay < timeout&& fault != "fail" && fault != "cancel";
}

Task<bool> Answers(std::string operation, float timeout) {
    const bool isAnswered = co_await DeviceAnswers(std::move(operation), timeout);
    // Checked after the wait, so a connection lost meanwhile fails the request.
    co_return isAnswered&& Platform::Get().GetDevice().GetReachability() != Reachability::None;
}

Task<> FollowReachability(Object& /*owner*/) {
    Device& device = Platform::Get().GetDevice();

    // This server is within reach of a machine that has no network, too.
    std::optional<Reachability> usual;
    if (device.GetReachability() == Reachability::None) usual = Reachability::Wifi;

    for (std::optional<std::string> applied;; co_await RealSeconds(REACHABILITY_POLL_SECONDS)) {
        const std::string wanted = FaultOf("reachability");
        // Nothing has been applied on the first pass, so it goes through even for an empty text;
        // later passes act only when the text changes.
        if (std::exchange(applied, wanted) == wanted) continue;
        const std::optional<Reachability> reachability = ParseEnum<Reachability>(wanted);
        device.OverrideReachability(reachability ? reachability : usual);
    }
}

}  // namespace LocalServer
