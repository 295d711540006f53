#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "bake/Baker.h"
#include "bake/art/BakeArt.h"
#include "bake/audio/BakeAudio.h"
#include "bake/check/AssetCatalog.h"
#include "bake/check/CheckTables.h"
#include "bake/check/Findings.h"
#include "bake/check/TableCheck.h"
#include "bake/prefabs/BakePrefabs.h"
#include "bake/tables/BakeTables.h"
#include "data/TableManager.h"

int main(int argc, char** argv) {
    CLI::App app("Bakes Pairfait's assets into the data that the game reads, and checks them.");
    std::filesystem::path assets;
    std::filesystem::path out;
    app.add_option("--assets", assets, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("--out", out, "The folder to write")->required();
    CLI11_PARSE(app, argc, argv);

    try {
        Baker baker(assets, out);
        BakeArt(baker);
        BakedTables tables = BakeTables(baker);
        BakeAudio(baker);

        Findings findings;
        TableCheck check(tables, findings);
        const AssetCatalog catalog = AssetCatalog::OfBakedData(out);
        CheckTables(check, catalog);
        findings.ThrowIfAny();

        // Widgets check their strings against the published tables.
        TableManager::RestoreStaticModule(std::move(tables.tables));
        BakePrefabs(baker);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
