/*
 * Reads the art index into a list of sheets and a map of sprites by name, then gives the sprites
 * of shared sheets a part of their own for enlarging. Lines build on earlier ones: a sprite needs
 * its sheet before it, and a copy or a solid mark needs its sprite. Sprites point at sheets and
 * callers point at sprites, which works because neither a deque that grows at its end nor a map
 * moves its elements. The map's order also lets a folder be found by its prefix.
 */
#include "engine/render/SpriteLibrary.h"

#include <fstream>
#include <map>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

SpriteLibrary::SpriteLibrary(const std::filesystem::path& dataFolder) {
    const std::filesystem::path path = dataFolder / INDEX_FILE;
    std::ifstream file(path);
    if (!file) Log::Error("{} cannot be read", path.string());
    int number = 1;
    for (std::string line; std::getline(file, line); ++number) {
        if (ReadLine(dataFolder, line)) continue;
        Log::Error("{}:{}: the line is damaged", path.string(), number);
        // What was read up to here stays usable, but AddParts is skipped, so `enlarged` stays null
        // in those sprites.
        return;
    }
    AddParts();
}

void SpriteLibrary::AddParts() {
    std::map<std::tuple<const SpriteSheet*, float, float>, const SpriteSheet*> made;  // Copies share their part.
    for (auto& [name, sprite] : _sprites) {
        const SpriteSheet& sheet = *sprite.sheet;
        if (!sheet.hasReductions) continue;
        const Vec2 padding = Vec2::All(SpriteSheet::PADDING);
        const Vec2 min = sprite.position - padding;
        const Vec2 max = sprite.position + sprite.size + padding;
        // Rounded outwards to whole pixels, then kept on the texture. With a padding of 4, a
        // sprite at {2, 10.5} of size {20, 20} spans {-2, 6.5} to {26, 34.5}, which becomes {0, 6}
        // to {26, 35}.
        const Rect part =
            Rect{{std::floor(min.x), std::floor(min.y)}, {std::ceil(max.x), std::ceil(max.y)}}.Intersection(
                {{}, sheet.TextureSize()});
        const auto [found, isNew] = made.try_emplace({&sheet, sprite.position.x, sprite.position.y});
        // Growing the deque leaves `sheet` and the pointers in the other sprites valid.
        if (isNew) found->second = &_sheets.emplace_back(sheet.path, part.Size(), false, part.min);
        sprite.enlarged = found->second;
    }
}

// A line is a kind, a name and its details, between tabs. A sprite lies on the sheet named last before it.
bool SpriteLibrary::ReadLine(const std::filesystem::path& dataFolder, std::string_view line) {
    const std::vector<std::string_view> fields = Split(line, '\t');
    if (fields.size() != 3) return false;
    const std::string_view kind = fields[0];
    const std::string name(fields[1]);
    if (kind == "same") {
        const Sprite* original = Find(fields[2]);
        // The copy brings the original's name along, so its own is put back. It is a copy by
        // value: a solid mark that follows for one does not reach the other.
        if (original) (_sprites[name] = *original).name = name;
        return original != nullptr;
    }

    if (kind == "solid") {
        const auto found = _sprites.find(name);
        if (found != _sprites.end()) found->second.isSolid = true;
        return found != _sprites.end();
    }

    std::vector<float> n;
    for (std::string_view word : SplitWords(fields[2])) {
        const std::optional<float> number = ParseFloat(word);
        if (!number) return false;
        n.push_back(*number);
    }
    if (kind == "sheet" && n.size() == 3) {
        _sheets.push_back({dataFolder / name, {n[0], n[1]}, n[2] != 0});
    } else if (kind == "sprite" && n.size() == 10 && !_sheets.empty()) {
        // The line gives the position first, then size, pivot and the four borders. A name that
        // comes again replaces the earlier sprite.
        _sprites[name] = {name, {n[2], n[3]}, {n[4], n[5]}, {n[6], n[7], n[8], n[9]}, &_sheets.back(), {n[0], n[1]}};
    } else {
        return false;
    }
    return true;
}

const Sprite* SpriteLibrary::Find(std::string_view fullName) const {
    const auto found = _sprites.find(fullName);
    return found == _sprites.end() ? nullptr : &found->second;
}

const Sprite* SpriteLibrary::Find(std::string_view atlas, std::string_view name) const {
    return Find(fmt::format("{}/{}", atlas, name));
}

bool SpriteLibrary::HasAtlas(std::string_view atlas) const {
    const std::string prefix = fmt::format("{}/", atlas);
    // Names with the prefix stand together, starting at the first name not below it, so one look
    // is enough. The slash keeps "Farmer/Hat" out of the atlas "Farm".
    const auto first = _sprites.lower_bound(prefix);
    return first != _sprites.end() && first->first.starts_with(prefix);
}

std::vector<const Sprite*> SpriteLibrary::InFolder(std::string_view folder) const {
    // An empty prefix starts at the first sprite and matches all of them.
    const std::string prefix = folder.empty() ? "" : fmt::format("{}/", folder);
    std::vector<const Sprite*> sprites;
    for (auto it = _sprites.lower_bound(prefix); it != _sprites.end() && it->first.starts_with(prefix); ++it) {
        sprites.push_back(&it->second);
    }
    return sprites;
}
