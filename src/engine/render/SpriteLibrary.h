#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

// Every baked sprite, by name. It reads only the index, so it needs no renderer; an atlas is a folder of sprites.
class SpriteLibrary {
public:
    static constexpr const char* INDEX_FILE = "art/index.txt";

    SpriteLibrary() = default;

    // A missing or damaged index is a logged error.
    explicit SpriteLibrary(const std::filesystem::path& dataFolder);

    SpriteLibrary(SpriteLibrary&&) = default;
    SpriteLibrary& operator=(SpriteLibrary&&) = default;

    // Null when there is no such sprite; whether that is an error is for the caller to say.
    const Sprite* Find(std::string_view fullName) const;
    const Sprite* Find(std::string_view atlas, std::string_view name) const;

    bool HasAtlas(std::string_view atlas) const;

    // The sprites in a folder and in the folders under it, in name order. The empty name lists everything.
    std::vector<const Sprite*> InFolder(std::string_view folder) const;

private:
    bool ReadLine(const std::filesystem::path& dataFolder, std::string_view line);
    void AddParts();

    std::deque<SpriteSheet> _sheets;
    std::map<std::string, Sprite, std::less<>> _sprites;
};
