/*
 * Keeps documents as JSON files at documents/collection/id.json. Each request first passes through
 * one gate that waits for the server and checks the caller's right and the names; a refusal there
 * comes out as a failed snapshot or as false. Field values are text in the game but may be other
 * JSON in the file, which the parser turns into text.
 */
#include "services/local/LocalDocumentStore.h"

#include <nlohmann/json.hpp>

#include "app/EditorUtil.h"
#include "engine/platform/Files.h"
#include "services/backends/ICloudAuth.h"
#include "services/local/LocalServer.h"

using LocalServer::Json;

LocalDocumentStore::LocalDocumentStore(ICloudAuth* auth) : _auth(auth) {}

Task<std::optional<std::filesystem::path>> LocalDocumentStore::Reach(std::string operation, std::string collection,
                                                                     std::string id) {
    // The right is judged by who is signed in when the request is made, not when the answer comes.
    const std::optional<CloudUser> user = _auth->CurrentUser();
    const bool isAllowed = EditorUtil::IsEditor() || (user && user->userId == id);
    const bool isAnswered = co_await LocalServer::Answers(std::move(operation));
    if (!isAnswered || !isAllowed || !Files::IsPlainName(collection) || !Files::IsPlainName(id)) co_return std::nullopt;
    co_return LocalServer::Folder() / "documents" / collection / (id + ".json");
}

Task<IDocumentStore::Snapshot> LocalDocumentStore::Get(std::string collection, std::string id) {
    const auto file = co_await Reach("store.get", std::move(collection), std::move(id));
    if (!file) co_return {};

    // Only a document that is surely not there is missing: the game answers that by uploading over it.
    std::error_code error;
    if (!std::filesystem::exists(*file, error) && !error) co_return {Snapshot::Status::Missing};
    // A file that cannot be read becomes an empty text, which is no JSON object, so it ends as
    // Failed rather than Missing.
    std::optional<DocumentFields> fields = Parse(Files::Read(*file).value_or(""));
    if (!fields) co_return {};
    co_return {Snapshot::Status::Found, *std::move(fields)};
}

Task<bool> LocalDocumentStore::Set(std::string collection, std::string id, DocumentFields fields) {
    const auto file = co_await Reach("store.set", std::move(collection), std::move(id));
    Json document = Json::object();
    for (const auto& [name, text] : fields) document[name] = text;
    co_return file&& LocalServer::Write(*file, document);
}

Task<bool> LocalDocumentStore::Delete(std::string collection, std::string id) {
    const auto file = co_await Reach("store.delete", std::move(collection), std::move(id));
    co_return file&& Files::Delete(*file);
}

std::optional<DocumentFields> LocalDocumentStore::Parse(std::string_view text) {
    const Json document = LocalServer::ParseObject(text);
    if (document.is_null()) return std::nullopt;
    DocumentFields fields;
    for (const auto& [name, value] : document.items()) {
        // For example {"a": "x", "b": 5, "c": null} gives a as x and b as the text 5, and leaves c
        // out.
        if (!value.is_null()) fields[name] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return fields;
}
