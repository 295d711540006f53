#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Task.h"

class Prefab;
class SpriteLibrary;
struct Sprite;

// The baked data. A prefab's key is its path under assets/prefabs without the extension, a sprite's its path under
// assets/art. Only what the baker listed can be found, so no key leads out of the folder. What has been loaded keeps
// its address until the store is closed.
class Assets {
public:
    static void Open(const std::filesystem::path& folder);
    static void Close();

    static SpriteLibrary& Sprites();

    // Null, quietly, when there is none.
    static const Sprite* FindSprite(std::string_view key);

    // Asks that the textures of a folder of sprites be loaded before the next frame is drawn, behind a loading screen
    // for instance, and not in the middle of play. Whoever draws takes the requests.
    static void Preload(std::string_view folder);
    static std::vector<const Sprite*> TakeSpritesToPreload();
    // The same for a folder that a screen to come may want: its textures are loaded a little at a time, in frames in
    // which nothing else goes on.
    static void LoadAhead(std::string_view folder);
    static std::vector<const Sprite*> TakeSpritesToLoadAhead();

    static bool HasPrefab(std::string_view key);
    static std::vector<std::string> PrefabKeys();
    static std::vector<std::string> SceneNames();

    // A failure is a logged error and a null result.
    static const Prefab* LoadPrefab(std::string_view key);
    static const Prefab* LoadScene(std::string_view name);

    // The same, with the result on a later frame.
    static Task<const Prefab*> LoadPrefabAsync(std::string key);
    static Task<const Sprite*> LoadSpriteAsync(std::string key);

    // Add or replace one that has no file.
    static void DefinePrefab(std::string key, std::string xml);
    static void DefineScene(std::string name, std::string xml);

private:
    friend class PrefabExpander;

    // A prefab's text, as written.
    static std::optional<std::string> PrefabSource(std::string_view key);
};
