/*
 * Mirrors the .xml files of two asset folders into the output folder, copying only the stale ones
 * and dropping products whose source is gone.
 */
#include "bake/prefabs/BakePrefabs.h"

#include "bake/Baker.h"

namespace fs = std::filesystem;

namespace {

void CopyFolder(Baker& baker, const fs::path& folder) {
    std::vector<fs::path> products;
    for (const fs::path& source : baker.Sources(folder, ".xml")) {
        // A fresh file is listed too, or RemoveOthers would delete it.
        const fs::path& product = products.emplace_back(source.lexically_relative(baker.Assets()));
        if (!baker.IsStale(product, {source})) continue;
        fs::copy_file(source, baker.Out() / product, fs::copy_options::overwrite_existing);
        baker.MarkFresh(product);
    }
    baker.RemoveOthers(folder, products);
}

}  // namespace

void BakePrefabs(Baker& baker) {
    CopyFolder(baker, "prefabs");
    CopyFolder(baker, "scenes");
}
