#include "bake/prefabs/BakePrefabs.h"

#include <set>

#include "bake/Baker.h"
#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Prefab.h"

namespace fs = std::filesystem;

namespace {

void CopyFolder(Baker& baker, const fs::path& folder) {
    std::vector<fs::path> products;
    for (const fs::path& source : baker.Sources(folder, ".xml")) {
        const fs::path& product = products.emplace_back(source.lexically_relative(baker.Assets()));
        if (!baker.IsStale(product, {source})) continue;
        fs::copy_file(source, baker.Out() / product, fs::copy_options::overwrite_existing);
        baker.MarkFresh(product);
    }
    baker.RemoveOthers(folder, products);
}

// A file whose name starts with an underscore, or that lies in the kit, is a piece for others to include: it is checked
// only as a part of them.
bool IsPiece(const std::string& key) {
    return key.starts_with("Kit/") || fs::path(key).filename().string().starts_with('_');
}

}  // namespace

void BakePrefabs(Baker& baker) {
    CopyFolder(baker, "prefabs");
    CopyFolder(baker, "scenes");

    std::set<std::string> problems;
    const Log::Sink previous = Log::SetSink([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) problems.emplace(line);
    });
    const auto check = [&](const Prefab* prefab) {
        if (!prefab) return;
        for (std::string& problem : prefab->Check()) problems.insert(std::move(problem));
    };

    Assets::Open(baker.Out());
    for (const std::string& key : Assets::PrefabKeys()) {
        if (!IsPiece(key)) check(Assets::LoadPrefab(key));
    }
    for (const std::string& name : Assets::SceneNames()) check(Assets::LoadScene(name));
    Assets::Close();
    Log::SetSink(previous);

    if (!problems.empty()) throw BakeError(fmt::format("{}", fmt::join(problems, "\n")));
}
