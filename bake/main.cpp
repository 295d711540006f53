/*
 * Bakes the source assets into the output folder, checks the result and, if asked, publishes the
 * tables. The order of the steps matters: the baked tables go to the checks and then to the
 * TableManager, and the catalog and the prefab checks read what earlier steps wrote to the output
 * folder. Findings collects faults across the checks, while an exception ends the run at once.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "app/LaunchOptions.h"
#include "bake/Baker.h"
#include "bake/art/BakeArt.h"
#include "bake/audio/BakeAudio.h"
#include "bake/check/AssetCatalog.h"
#include "bake/check/CheckLoudness.h"
#include "bake/check/CheckPrefabs.h"
#include "bake/check/CheckTables.h"
#include "bake/check/Findings.h"
#include "bake/check/TableCheck.h"
#include "bake/prefabs/BakePrefabs.h"
#include "bake/tables/BakeTables.h"
#include "data/TableManager.h"
#include "data/TableVersion.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Assets.h"
#include "services/TableArchive.h"

int main(int argc, char** argv) {
    CLI::App app("Bakes Pairfait's assets into the data that the game reads, and checks them.");
    std::filesystem::path assets;
    std::filesystem::path out;
    app.add_option("--assets", assets, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("--out", out, "The folder to write")->required();
    std::filesystem::path storage;
    std::string appVersion = LaunchOptions().platform.appVersion;
    // Year to second as one number of 14 digits, which needs 64 bits; a later bake gets a higher
    // stamp.
    int64_t date = std::stoll(Clock().UtcNow().ToString("yyyyMMddHHmmss"));
    CLI::Option* publish =
        app.add_option("--publish", storage, "Also puts the tables on this server folder, for download");
    app.add_option("--app-version", appVersion, "The version of the app that is to take them")->needs(publish);
    app.add_option("--date", date, "The stamp that tells this set from the one before; by default the time")
        ->needs(publish);
    // The macro leaves main with an exit code when the arguments are wrong or ask for help.
    CLI11_PARSE(app, argc, argv);

    try {
        Baker baker(assets, out);
        BakeArt(baker);
        BakedTables tables = BakeTables(baker);
        const size_t clipsBaked = BakeAudio(baker);

        Findings findings;
        const std::vector<ClipLevel> levels = CheckLoudness(baker, findings);
        if (clipsBaked > 0) fmt::print("{}", LoudnessTable(levels));
        // The check works on the set in `tables`, which is moved to the TableManager below, so
        // rules that need it must run before that.
        TableCheck check(tables, findings);
        const AssetCatalog catalog = AssetCatalog::OfBakedData(out);
        CheckTables(check, catalog);
        BakePrefabs(baker);
        Assets::Open(out);
        CheckPrefabsOfRows(check);
        CheckNamesInCode(canonical(assets).parent_path() / "src", out, findings);

        // Widgets check their strings against the published tables.
        TableManager::RestoreStaticModule(std::move(tables.tables));
        CheckEveryPrefab(findings);
        // Throws only now, so that one run reports the findings of all the checks above. After a
        // finding nothing is published, though the baked files stay in the output folder.
        findings.ThrowIfAny();

        if (!storage.empty()) {
            const VAZ::TableVersion record{appVersion, 1, date, Clock().UtcNow().ToString()};
            const Outcome published = TableArchive::Publish(out / "Table", storage, appVersion, record);
            if (!published) throw BakeError("Cannot publish the tables: " + published.error);
            fmt::print("Published the tables of {} for version {}\n", date, appVersion);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
