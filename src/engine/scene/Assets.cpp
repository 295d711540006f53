/*
 * Holds the baked sprites, prefabs and scenes in variables of this file, which the static methods
 * of Assets share. Open lists what the folder contains and discards anything defined before it; a
 * prefab or scene is then read and expanded on its first load and kept. Requests for textures are
 * queued by folder: Preload and LoadAhead just note a name, and the matching Take call looks up
 * the sprites and empties the list.
 */
#include "engine/scene/Assets.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Prefab.h"

namespace fs = std::filesystem;

namespace {

// The prefabs of one folder, each read and expanded when first asked for.
class Shelf {
public:
    Shelf() = default;

    Shelf(const fs::path& data, std::string folder) : _folder(std::move(folder)) {
        // The iterator would throw for a missing folder; this way the shelf is merely empty.
        if (!fs::is_directory(data / _folder)) return;
        for (const auto& entry : fs::recursive_directory_iterator(data / _folder)) {
            if (entry.path().extension() != ".xml") continue;
            // The key is the path within the folder: prefabs/ui/Button.xml is stored as ui/Button.
            _entries[entry.path().lexically_relative(data / _folder).replace_extension()].file = entry.path();
        }
    }

    bool Has(std::string_view key) const { return _entries.contains(key); }
    // Assigning a whole new entry also discards a prefab expanded from an earlier text, so the
    // next Load uses the new one.
    void Define(std::string key, std::string xml) { _entries[std::move(key)] = {{}, std::move(xml)}; }

    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& [key, entry] : _entries) keys.push_back(key);
        return keys;
    }

    std::optional<std::string> Source(std::string_view key) {
        const auto found = _entries.find(key);
        if (found == _entries.end()) return std::nullopt;
        Entry& entry = found->second;
        // A defined entry has its text already, so its empty path is not opened.
        if (!entry.source) entry.source = (std::ostringstream() << std::ifstream(entry.file).rdbuf()).str();
        return entry.source;
    }

    const Prefab* Load(std::string_view key) {
        const std::string file = fmt::format("assets/{}/{}.xml", _folder, key);
        const auto found = _entries.find(key);
        try {
            if (found == _entries.end()) throw PrefabError("There is no " + file);
            // If the constructor throws, nothing is stored, and the next Load tries and logs
            // again. Source has a value here, as the key was found above.
            if (!found->second.prefab) found->second.prefab = std::make_unique<Prefab>(file, *Source(key));
            return found->second.prefab.get();
        } catch (const PrefabError& error) {
            Log::Error("{}", error.what());
            return nullptr;
        }
    }

private:
    struct Entry {
        fs::path file;
        std::optional<std::string> source;
        std::unique_ptr<Prefab> prefab;
    };

    std::string _folder = "prefabs";
    std::map<std::string, Entry, std::less<>> _entries;
};

SpriteLibrary sprites;
std::vector<std::string> foldersToPreload;
std::vector<std::string> foldersToLoadAhead;
Shelf prefabs;
Shelf scenes;

void AddFolder(std::vector<std::string>& folders, std::string_view folder) {
    // A folder asked for twice before the list is taken is listed once, so its sprites are not
    // handed out twice.
    if (std::ranges::count(folders, folder) == 0) folders.emplace_back(folder);
}

// The sprites of the folders asked for since the last call, which then start anew.
std::vector<const Sprite*> TakeSprites(std::vector<std::string>& folders) {
    std::vector<const Sprite*> wanted;
    for (const std::string& folder : std::exchange(folders, {})) {
        std::ranges::copy(sprites.InFolder(folder), std::back_inserter(wanted));
    }
    return wanted;
}

}  // namespace

void Assets::Open(const fs::path& folder) {
    sprites = SpriteLibrary(folder);
    prefabs = Shelf(folder, "prefabs");
    scenes = Shelf(folder, "scenes");
}

// Pointers to prefabs and scenes handed out end here. Folder requests not yet taken stay, and are
// looked up in whatever library is open when they are.
void Assets::Close() {
    sprites = {};
    prefabs = {};
    scenes = {};
}

SpriteLibrary& Assets::Sprites() {
    return sprites;
}

const Sprite* Assets::FindSprite(std::string_view key) {
    return sprites.Find(key);
}

void Assets::Preload(std::string_view folder) {
    AddFolder(foldersToPreload, folder);
}

std::vector<const Sprite*> Assets::TakeSpritesToPreload() {
    return TakeSprites(foldersToPreload);
}

void Assets::LoadAhead(std::string_view folder) {
    AddFolder(foldersToLoadAhead, folder);
}

std::vector<const Sprite*> Assets::TakeSpritesToLoadAhead() {
    return TakeSprites(foldersToLoadAhead);
}

bool Assets::HasPrefab(std::string_view key) {
    return prefabs.Has(key);
}

std::vector<std::string> Assets::PrefabKeys() {
    return prefabs.Keys();
}

std::vector<std::string> Assets::SceneNames() {
    return scenes.Keys();
}

const Prefab* Assets::LoadPrefab(std::string_view key) {
    return prefabs.Load(key);
}

const Prefab* Assets::LoadScene(std::string_view name) {
    return scenes.Load(name);
}

Task<const Prefab*> Assets::LoadPrefabAsync(std::string key) {
    // Waiting first puts even a prefab already loaded on a later frame. The key is held by value
    // because the caller's string may be gone by then.
    co_await NextFrame();
    co_return LoadPrefab(key);
}

Task<const Sprite*> Assets::LoadSpriteAsync(std::string key) {
    co_await NextFrame();
    const Sprite* sprite = FindSprite(key);
    if (!sprite) Log::Error("There is no sprite {}", key);
    co_return sprite;
}

void Assets::DefinePrefab(std::string key, std::string xml) {
    prefabs.Define(std::move(key), std::move(xml));
}

void Assets::DefineScene(std::string name, std::string xml) {
    scenes.Define(std::move(name), std::move(xml));
}

std::optional<std::string> Assets::PrefabSource(std::string_view key) {
    return prefabs.Source(key);
}
