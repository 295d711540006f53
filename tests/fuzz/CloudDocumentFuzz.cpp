// A document of the cloud store, and the remote configuration, which come as JSON objects of fields. A document that
// reads is written back, as the store writes one, into a document that reads to the same fields.

#include <nlohmann/json.hpp>

#include "services/local/LocalDocumentStore.h"
#include "services/local/LocalServer.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = Fuzz::Text(data, size);

    const LocalServer::Json values = LocalServer::ParseObject(text);
    for (const auto& entry : values.items()) LocalServer::TextOf(values, entry.key());

    const std::optional<DocumentFields> fields = LocalDocumentStore::Parse(text);
    Fuzz::Require(fields.has_value() == values.is_object(), "a document is an object");
    if (!fields) return 0;

    LocalServer::Json document = LocalServer::Json::object();
    for (const auto& [name, field] : *fields) document[name] = field;
    const std::optional<DocumentFields> again =
        LocalDocumentStore::Parse(document.dump(2, ' ', false, LocalServer::Json::error_handler_t::replace));
    Fuzz::Require(again.has_value(), "a written document reads");
    Fuzz::Require(again->size() == fields->size(), "a written document keeps its fields");
    for (const auto& [name, field] : *fields) {
        const std::string* found = again->TryGet(name);
        Fuzz::Require(found && *found == field, "a written document keeps its fields' texts");
    }
    return 0;
}
