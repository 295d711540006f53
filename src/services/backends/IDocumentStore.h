/*
 * Documents are flat maps of text by name, and a read tells a failure apart from a document that
 * is not there.
 */
#pragma once

#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/core/Task.h"

using DocumentFields = OrderedMap<std::string, std::string>;

// The cloud's database: collections of documents, each read, replaced and deleted whole.
class IDocumentStore : public Object {
public:
    struct Snapshot {
        enum class Status { Failed, Missing, Found };

        // A snapshot that nobody has filled in counts as a failure.
        Status status = Status::Failed;
        DocumentFields fields;
    };

    virtual Task<Snapshot> Get(std::string collection, std::string id) = 0;
    virtual Task<bool> Set(std::string collection, std::string id, DocumentFields fields) = 0;
    virtual Task<bool> Delete(std::string collection, std::string id) = 0;
};
