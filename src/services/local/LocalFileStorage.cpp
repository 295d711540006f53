#include "services/local/LocalFileStorage.h"

#include "app/Util.h"
#include "data/Define.h"
#include "engine/platform/Url.h"
#include "services/local/LocalServer.h"

Task<std::optional<std::string>> LocalFileStorage::Get(std::string path) {
    if (!co_await LocalServer::Answers("storage.get", LocalServer::START_UP_TIMEOUT)) co_return std::nullopt;

    const std::string base =
        VAZ::Define::CLOUD_STORAGE_HOST.empty() ? FileUrl(LocalServer::Folder()) : VAZ::Define::CDN_STORAGE_URL();
    std::optional<std::string> bytes;
    co_await Util::IWebRequest(base + "/" + PercentEncode(path, "/"), [&bytes](const NetworkRequest* reply) {
        if (reply) bytes = reply->Body();
    });
    co_return bytes;
}
