/*
 * Works out where data, cache and assets lie, from given paths or from defaults, and makes the two
 * folders that are written to. Given a home, the cache goes inside it, so that one path holds
 * both; otherwise each has its own place among the user's folders.
 */
#include "engine/platform/Folders.h"

#include "engine/platform/Files.h"

#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

fs::path UserFolder(const char* variable, const char* underHome) {
    // A relative path in the variable is ignored, as is an empty one, and HOME takes over.
    if (const char* folder = std::getenv(variable); folder && fs::path(folder).is_absolute()) return folder;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::absolute(home) / underHome;
    throw std::runtime_error("HOME is not set; name a data folder with --home");
}

}  // namespace

Folders Folders::Prepare(std::string appName, const fs::path& home, const fs::path& assets) {
    for (char& letter : appName) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    Folders folders;
    folders.data = home.empty() ? UserFolder("XDG_DATA_HOME", ".local/share") / appName : fs::absolute(home);
    folders.cache = home.empty() ? UserFolder("XDG_CACHE_HOME", ".cache") / appName : folders.data / "cache";
    folders.assets = assets.empty() ? OfExecutable() / "data" : fs::absolute(assets);
    for (const fs::path& folder : {folders.data, folders.cache}) {
        if (const Outcome made = Files::MakeFolders(folder); !made) throw std::runtime_error(made.error);
    }
    return folders;
}

fs::path Folders::OfExecutable() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}
