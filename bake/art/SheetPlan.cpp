/*
 * Divides sprites among sheets and gives them their positions. Pack sets the big ones apart and
 * groups the others by top folder and then by full folder; PackFolders fills sheets folder by
 * folder, and Fill runs the rectangle packer for a single sheet. IsBig also guards the packing
 * loop: what it lets through fits an empty sheet, so each round places something.
 */
#include "bake/art/SheetPlan.h"

#include <fmt/format.h>

#include <map>

#define STB_RECT_PACK_IMPLEMENTATION
#define STBRP_STATIC
#include <stb/stb_rect_pack.h>

namespace {

// Doubled, and with its column of reductions, a sheet still fits the 4096 texels that every graphics chip offers.
constexpr int SHEET_SIDE = 1344;
// An area of exactly this size still goes on a shared sheet.
constexpr float BIG_AREA = 512 * 400;

bool IsBig(const Sprite& sprite) {
    const Vec2 cell = SheetPlan::CellOf(sprite);
    // The second test catches long, thin sprites: 1400 by 20 is a small area but longer than a
    // sheet.
    return sprite.size.x * sprite.size.y > BIG_AREA || std::max(cell.x, cell.y) > SHEET_SIDE;
}

// Puts as many sprites as fit on one sheet, cut to what they use, and the others in `rest`.
SheetPlan Fill(const std::vector<Sprite>& sprites, std::vector<Sprite>& rest) {
    std::vector<stbrp_rect> cells;
    for (const Sprite& sprite : sprites) {
        const Vec2 cell = SheetPlan::CellOf(sprite);
        cells.push_back({.w = static_cast<int>(cell.x), .h = static_cast<int>(cell.y)});
    }
    stbrp_context context;
    // With one node for each texel of width, the packer need not round widths up.
    std::vector<stbrp_node> nodes(SHEET_SIDE);
    stbrp_init_target(&context, SHEET_SIDE, SHEET_SIDE, nodes.data(), SHEET_SIDE);
    // The packer restores the order of its input, so cells[i] still belongs to sprites[i].
    stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size()));

    SheetPlan plan{.sheet = {.hasReductions = true}};
    rest.clear();
    for (size_t i = 0; i < sprites.size(); ++i) {
        const stbrp_rect& cell = cells[i];
        if (!cell.was_packed) {
            rest.push_back(sprites[i]);
            continue;
        }
        plan.sprites.push_back(sprites[i]);
        plan.sprites.back().position = Vec2(cell.x + SheetPlan::PADDING, cell.y + SheetPlan::PADDING);
        plan.sheet.size.x = std::max<float>(plan.sheet.size.x, cell.x + cell.w);
        plan.sheet.size.y = std::max<float>(plan.sheet.size.y, cell.y + cell.h);
    }
    return plan;
}

using Folders = std::map<std::string, std::vector<Sprite>>;

std::vector<SheetPlan> PackFolders(const Folders& folders) {
    std::vector<SheetPlan> plans;
    std::vector<Sprite> rest;
    for (const auto& [name, sprites] : folders) {
        if (!plans.empty()) {
            std::vector<Sprite> together = plans.back().sprites;
            together.insert(together.end(), sprites.begin(), sprites.end());
            // The last sheet is packed afresh with the new folder added, and the result counts
            // only if nothing is left over. If A and B fit together but C does not, the sheets are
            // A with B, then C, and the next folder is tried with C.
            if (SheetPlan joined = Fill(together, rest); rest.empty()) {
                plans.back() = std::move(joined);
                continue;
            }
        }
        // A folder that overflows a sheet continues on further ones.
        for (std::vector<Sprite> waiting = sprites; !waiting.empty(); waiting = rest) {
            plans.push_back(Fill(waiting, rest));
        }
    }
    return plans;
}

}  // namespace

Vec2 SheetPlan::CellOf(const Sprite& sprite) {
    // Rounds the side up to whole paddings and adds one on either side. If PADDING were 8, a width
    // of 20 would give (3 + 2) * 8 = 40.
    return Vec2{std::ceil(sprite.size.x / PADDING) + 2, std::ceil(sprite.size.y / PADDING) + 2} * PADDING;
}

std::vector<SheetPlan> SheetPlan::Pack(const std::vector<Sprite>& sprites) {
    std::vector<SheetPlan> plans;
    std::map<std::string, Folders> groups;
    for (const Sprite& sprite : sprites) {
        const std::string& name = sprite.name;
        if (IsBig(sprite)) {
            plans.push_back({{"art/single/" + name, sprite.size}, {sprite}});
        } else {
            // "Kit/Buttons/Play" goes to the group "Kit" and the folder "Kit/Buttons". A name
            // without a slash forms a group of its own.
            groups[name.substr(0, name.find('/'))][name.substr(0, name.rfind('/'))].push_back(sprite);
        }
    }
    for (const auto& [group, folders] : groups) {
        int number = 0;
        for (SheetPlan& plan : PackFolders(folders)) {
            // Numbers start at 1 in each group, as in "art/shared/Kit-1".
            plan.sheet.path = fmt::format("art/shared/{}-{}", group, ++number);
            plans.push_back(std::move(plan));
        }
    }
    return plans;
}
