#include "data/TableManager.h"

#include "data/tables/TableSet.h"

void TableManager::RestoreStaticModule(std::unique_ptr<TableSet> tables) {
    static std::unique_ptr<TableSet> published;
    published = std::move(tables);
#define PUBLISH_TABLE(Name) Name = published ? &published->Name : nullptr;
    PUBLISH_TABLE(Config_Setting)
    FOR_EACH_TABLE(PUBLISH_TABLE)
}
