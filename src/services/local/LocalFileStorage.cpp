/*
 * Waits for the simulated server and then downloads the file, with both steps sharing the caller's
 * limit.
 */
#include "services/local/LocalFileStorage.h"

#include "app/Util.h"
#include "data/Define.h"
#include "engine/core/Time.h"
#include "engine/platform/Url.h"
#include "services/local/LocalServer.h"

Task<std::optional<std::string>> LocalFileStorage::Get(std::string path, TimeSpan limit) {
    // With a limit of 10 seconds and an answer after 2, the download is left 8.
    const double start = Time::UnscaledElapsed();
    const float patience = std::min(LocalServer::START_UP_TIMEOUT, static_cast<float>(limit.TotalSeconds()));
    if (!co_await LocalServer::Answers("storage.get", patience)) co_return std::nullopt;

    const std::string base =
        VAZ::Define::CLOUD_STORAGE_HOST.empty() ? FileUrl(LocalServer::Folder()) : VAZ::Define::CDN_STORAGE_URL();
    std::optional<std::string> bytes;
    co_await Util::IWebRequest(
        base + "/" + PercentEncode(path, "/"),
        [&bytes](const NetworkRequest* reply) {
            // A request without a reply leaves the result empty, which the caller gets as nothing.
            if (reply) bytes = reply->Body();
        },
        nullptr, false, limit - TimeSpan::FromSeconds(Time::UnscaledElapsed() - start));
    co_return bytes;
}
