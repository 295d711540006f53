/*
 * Plans the sheets, repaints the stale ones in parallel and writes a text index of sheets,
 * sprites, solid sprites and aliases. The order of the stages matters: Drawings loads and checks
 * the SVG files, SheetPlan::Pack places the sprites, PaintSheet writes the files, and only then
 * can SolidSpritesOf read the painted pixels back. The index is rebuilt on every run, even when no
 * sheet is stale, and leftover files go after it is written. Notification icons come last, as
 * separate PNG files.
 */
#include "bake/art/BakeArt.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "bake/Baker.h"
#include "bake/art/Drawings.h"
#include "bake/art/SheetPainter.h"
#include "bake/art/SheetPlan.h"
#include "engine/render/Pixels.h"
#include "engine/render/SpriteLibrary.h"

namespace fs = std::filesystem;

namespace {

// Part of the digest of each sheet, so changing this text makes them all stale.
constexpr std::string_view RECIPE = "sheets 2\n";

// The sheet's lines of the index, which SpriteLibrary reads.
std::string IndexOf(const SheetPlan& plan) {
    const SpriteSheet& sheet = plan.sheet;
    std::string lines =
        fmt::format("sheet\t{}\t{} {} {:d}\n", sheet.path, sheet.size.x, sheet.size.y, sheet.hasReductions);
    for (const Sprite& sprite : plan.sprites) {
        const Insets& border = sprite.border;
        lines += fmt::format("sprite\t{}\t{} {} {} {} {} {} {} {} {} {}\n", sprite.name, sprite.position.x,
                             sprite.position.y, sprite.size.x, sprite.size.y, sprite.pivot.x, sprite.pivot.y,
                             border.left, border.top, border.right, border.bottom);
    }
    return lines;
}

// The lines that name the sprites of a painted sheet that hide what is behind them. Filtering reaches a little way
// into the border, so that much of it must be opaque too.
std::string SolidSpritesOf(const SheetPlan& plan, const fs::path& dataFolder) {
    const std::optional<Pixels> pixels = Pixels::Load(dataFolder / plan.sheet.FileAt(1));
    const auto isSolid = [&](const Sprite& sprite) {
        // A border no wider than PADDING shrinks to nothing, and the check then reaches the
        // sprite's edge on that side.
        const auto inset = [](float border) { return std::max(0.f, border - SheetPlan::PADDING); };
        const Insets& border = sprite.border;
        const Vec2 from = sprite.position + Vec2{inset(border.left), inset(border.top)};
        const Vec2 to = sprite.position + sprite.size - Vec2{inset(border.right), inset(border.bottom)};
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) {
                // The top byte of a pixel is its alpha, so a single pixel below 255 rules the
                // sprite out.
                if (pixels->At(x, y) >> 24 != 255) return false;
            }
        }
        return true;
    };
    std::string lines;
    for (const Sprite& sprite : plan.sprites) {
        // A sheet that cannot be loaded yields no solid lines. The dash fills the third
        // tab-separated field, which the other kinds of line have as well.
        if (pixels && isSolid(sprite)) lines += fmt::format("solid\t{}\t-\n", sprite.name);
    }
    return lines;
}

// The desktop's notifier is another program, which cannot read a sheet.
void BakeNotificationIcons(Baker& baker, const Drawings& drawings, const std::string& stylesheet) {
    for (const Sprite& sprite : drawings.Sprites()) {
        if (!sprite.name.starts_with("Notification/")) continue;
        // The += applies to the joined path, so "Notification/Mail" becomes "icons/Mail.png".
        const fs::path product = "icons" / fs::path(sprite.name).filename() += ".png";
        const std::set<fs::path> sources = drawings.FilesOf(sprite.name);
        if (!baker.IsStale(product, {sources.begin(), sources.end()}, "icons 1\n" + stylesheet)) continue;
        fs::create_directories(baker.Out() / product.parent_path());
        PaintPicture(sprite, drawings, stylesheet, baker.Out() / product);
        baker.MarkFresh(product);
    }
}

}  // namespace

void BakeArt(Baker& baker) {
    const Drawings drawings(baker);
    const std::vector<SheetPlan> plans = SheetPlan::Pack(drawings.Sprites());
    const std::map<std::string, std::string> aliases = drawings.Aliases();

    std::ostringstream styles;
    // A missing style.css reads as an empty stylesheet.
    styles << std::ifstream(baker.Assets() / "art/style.css").rdbuf();
    const std::string stylesheet = styles.str();

    std::string index;
    std::vector<fs::path> products{SpriteLibrary::INDEX_FILE};
    std::vector<fs::path> repainted;
    std::vector<std::function<void()>> jobs;
    for (const SheetPlan& plan : plans) {
        const std::string lines = IndexOf(plan);
        index += lines;
        std::set<fs::path> sources;
        // A sheet depends on the files its sprites borrow from as well as on their own.
        for (const Sprite& sprite : plan.sprites) sources.merge(drawings.FilesOf(sprite.name));

        // Both files are always written together, so the record of one speaks for the two.
        const fs::path plain = products.emplace_back(plan.sheet.FileAt(1));
        const fs::path doubled = products.emplace_back(plan.sheet.FileAt(2));
        // IsStale looks only at the plain file, so a missing doubled file is turned into a missing
        // plain one to force a repaint.
        if (!fs::exists(baker.Out() / doubled)) fs::remove(baker.Out() / plain);
        // The index lines belong to the recipe, so a sprite that moves on the sheet causes a
        // repaint even when no drawing changed.
        if (!baker.IsStale(plain, {sources.begin(), sources.end()}, std::string(RECIPE) + lines + stylesheet)) continue;
        repainted.push_back(plain);
        // The job refers to the element of `plans`, the drawings and the stylesheet, which all
        // stay unchanged until RunInParallel returns.
        jobs.push_back([&] { PaintSheet(plan, drawings, stylesheet, baker.Out()); });
    }
    Baker::RunInParallel(jobs);
    // Marking waits for the workers, as MarkFresh changes the baker. If a job throws, none of
    // these sheets is marked and they are all painted again next time.
    for (const fs::path& product : repainted) baker.MarkFresh(product);

    for (const SheetPlan& plan : plans) index += SolidSpritesOf(plan, baker.Out());
    for (const auto& [alias, original] : aliases) index += fmt::format("same\t{}\t{}\n", alias, original);
    const fs::path indexFile = baker.Out() / SpriteLibrary::INDEX_FILE;
    fs::create_directories(indexFile.parent_path());
    // Without the flush, a write error could surface only in the stream's destructor, where
    // nothing checks it.
    if (!(std::ofstream(indexFile) << index << std::flush)) throw BakeError(indexFile.string() + ": cannot be written");
    baker.RemoveOthers("art", products);
    BakeNotificationIcons(baker, drawings, stylesheet);
}
