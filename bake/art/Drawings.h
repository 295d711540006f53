#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bake/Baker.h"
#include "engine/render/Sprite.h"

namespace pugi {
class xml_document;
}

// The SVG files under assets/art, each known by its path there without the ending: "Kit/Panel". Every mistake in them
// is a BakeError that names the file.
class Drawings {
public:
    explicit Drawings(const Baker& baker);
    ~Drawings();

    // The drawings that are pictures in their own right, in name order and not yet on a sheet.
    std::vector<Sprite> Sprites() const;

    // The names that only stand for another sprite, each with the sprite that it comes down to.
    std::map<std::string, std::string> Aliases() const;

    // The drawing's own file and all that it borrows from.
    std::set<std::filesystem::path> FilesOf(const std::string& name) const;

    // The drawing as one document, with what it borrows copied in. Left to itself the SVG library would apply no
    // stylesheet to borrowed shapes, and would enlarge a borrowed picture as a bitmap.
    std::string Flatten(const std::string& name) const;

    BakeError ErrorIn(const std::string& name, std::string_view problem) const;

private:
    struct Drawing {
        std::filesystem::path file;
        std::unique_ptr<pugi::xml_document> document;
        std::set<std::string> ids;
        std::set<std::string> borrowsFrom;
    };

    void ResolveLinks(const std::string& name, Drawing& drawing);
    void CollectBorrowed(const std::string& name, std::set<std::string>& found) const;
    Sprite Describe(const std::string& name) const;
    std::string Follow(const std::string& name) const;

    const Baker& _baker;
    std::map<std::string, Drawing> _drawings;
};
