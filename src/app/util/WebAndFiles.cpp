// Util: the web and the file system.

#include <stdexcept>

#include "app/Util.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Files.h"
#include "engine/platform/Network.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Url.h"

namespace {

// Long enough for a poor connection, short enough that a dead one does not hold start-up.
constexpr TimeSpan STALL_LIMIT = TimeSpan::FromSeconds(15);

std::shared_ptr<NetworkRequest> StartGet(std::string url, bool isApplyCache,
                                         std::optional<TimeSpan> limit = std::nullopt) {
    // The current ticks make the address different from earlier ones, so a cache finds no old copy
    // to answer with. The address must not have a query of its own, because this starts one.
    if (!isApplyCache) url += fmt::format("?v={}", Platform::Get().GetClock().LocalNow().Ticks());
    return Platform::Get().GetNetwork().HttpGet(url, STALL_LIMIT, limit);
}

// Reports progress once a frame while the request runs. Nothing is reported after it is done, so
// callers must not wait for a final 1; completion has its own callback.
Routine Follow(std::shared_ptr<NetworkRequest> request, std::function<void(float)> onProgress) {
    while (!request->IsDone()) {
        Invoke(onProgress, request->Progress());
        co_await NextFrame();
    }
}

void ThrowIfFailed(const Outcome& outcome) {
    if (!outcome) throw std::runtime_error(outcome.error);
}

}  // namespace

// The strings and callbacks are taken by value because the routine runs on after the caller's
// statement has ended. The callback gets null on failure; otherwise the request is borrowed, so it
// should be used within the call and not kept.
Routine Util::IWebRequest(std::string url, std::function<void(const NetworkRequest*)> onComplete,
                          std::function<void(float)> onProgress, bool isApplyCache, std::optional<TimeSpan> limit) {
    const auto request = StartGet(std::move(url), isApplyCache, limit);
    co_await Follow(request, std::move(onProgress));
    Invoke(onComplete, request->Succeeded() ? request.get() : nullptr);
}

// Unlike IWebRequest, this hands over the request on failure too, with its error beside it, and
// sets no overall limit.
Task<> Util::WebRequestAsync(std::string url, std::function<void(const NetworkRequest&, NetworkError)> onComplete,
                             std::function<void(float)> onProgress, bool isApplyCache) {
    const auto request = StartGet(std::move(url), isApplyCache);
    co_await Follow(request, std::move(onProgress));
    Invoke(onComplete, *request, request->Error());
}

void Util::URL(const std::string& url) {
    if (!url.empty()) Platform::Get().GetDesktop().OpenLink(url);
}

std::string Util::EscapeURL(std::string_view text) {
    return PercentEncode(text);
}

void Util::SaveTextFile(const std::string& directory, const std::string& file, std::string_view text) {
    ThrowIfFailed(Files::Replace(std::filesystem::path(directory) / file, text));
}

// A missing file gives an empty text, just as an empty file does, so a first start needs no
// special case. A file that exists but cannot be read throws, so that it is not mistaken for a
// missing one.
std::string Util::LoadTextFile(const std::string& path) {
    if (std::optional<std::string> text = Files::Read(path)) return *std::move(text);
    if (Files::Exists(path)) throw std::runtime_error("Cannot read " + path);
    return {};
}

// Only the start is put off by a frame; the reading itself then happens in one go. The path is a
// copy because it is used after the wait.
Task<std::string> Util::LoadTextFileAsync(std::string path) {
    co_await NextFrame();
    co_return LoadTextFile(path);
}

void Util::RemoveFilesInDirectory(const std::string& path) {
    if (!std::filesystem::is_directory(path)) throw std::runtime_error("There is no folder " + path);
    for (const std::filesystem::path& entry : Files::List(path)) {
        // Subfolders and their contents stay. The first file that cannot be deleted ends the loop
        // with an exception, leaving the later ones in place.
        if (!std::filesystem::is_directory(entry)) ThrowIfFailed(Files::Delete(entry));
    }
}
