#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/Handle.h"
#include "services/backends/IDocumentStore.h"

class ICloudAuth;

// A JSON file of the server folder for each document. Only the signed-in user's can be reached, except in development
// mode, where nobody really signs in.
class LocalDocumentStore : public IDocumentStore {
public:
    explicit LocalDocumentStore(ICloudAuth* auth);

    Task<Snapshot> Get(std::string collection, std::string id) override;
    Task<bool> Set(std::string collection, std::string id, DocumentFields fields) override;
    Task<bool> Delete(std::string collection, std::string id) override;

    // Nothing unless the text is a JSON object. A null field counts as absent, and one that is no text as it is
    // written.
    static std::optional<DocumentFields> Parse(std::string_view text);

private:
    // The document's file, once the server has answered and if it lets this device in.
    Task<std::optional<std::filesystem::path>> Reach(std::string operation, std::string collection, std::string id);

    Handle<ICloudAuth> _auth;
};
