/*
 * Keeps sprite sheets and glyph pages as SDL textures, keyed by sheet part and density or by page
 * id. Get loads at once what is absent; LoadAhead instead starts a read on another thread, and
 * StepAhead turns the result into a texture over several calls. Both paths end in the same map, so
 * a sheet half loaded ahead is finished by the Get that needs it. Each use stamps an entry with
 * the current frame, and EndFrame releases by those stamps before it advances the frame.
 */
#include "engine/render/TextureCache.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Pixels.h"
#include "engine/render/Sprite.h"

namespace {

// Counted from the last use, and exceeded before release: a sheet last used in frame 100 goes at
// the end of frame 3701, a glyph page at the end of frame 221.
constexpr int64_t SHEET_IDLE_FRAMES = 3600;
constexpr int64_t GLYPH_IDLE_FRAMES = 120;
constexpr int BAND_ROWS = 64;  // Of a texture, uploaded at a time.

// Beyond this many bytes, times the square of the window's density, sheets that are not on screen go early, the
// longest unused first. A single-density window may still load a few double sheets, and those count at their size.
constexpr size_t SHEET_BUDGET = 72 << 20;

// Colour is already multiplied by alpha, so the source counts in full: half-transparent white is
// 128, and over white it gives 128 + 255 * 127 / 255 = 255.
SDL_BlendMode PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

void TextureCache::Release::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

// SDL returns 0 when the renderer accepts a blend mode, so setting it doubles as the test for
// premultiplied drawing.
TextureCache::TextureCache(SDL_Renderer* renderer)
    : _renderer(renderer),
      _premultiplied(SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlending()) == 0),
      _budget(SHEET_BUDGET) {
    if (!_premultiplied) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

TextureCache::Entry TextureCache::Create(int width, int height) const {
    Entry entry;
    entry.texture.reset(
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height));
    SDL_Texture* const texture = entry.texture.get();
    if (!texture) {
        Log::Error("No texture of {}x{} could be made: {}", width, height, SDL_GetError());
        return entry;
    }
    SDL_SetTextureBlendMode(texture, _premultiplied ? PremultipliedBlending() : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return entry;
}

void TextureCache::Upload(SDL_Texture* texture, Pixels& band, int firstRow) const {
    // This rewrites the band in place, so callers pass a scratch copy, not pixels that they still
    // need.
    if (!_premultiplied) band.Unpremultiply();
    const SDL_Rect target{0, firstRow, band.width, band.height};
    SDL_UpdateTexture(texture, &target, band.data.data(), band.width * 4);
}

TextureCache::SheetKey TextureCache::KeyOf(const SpriteSheet& sheet, int density) {
    return {sheet.path, density, Rect{sheet.origin, sheet.origin + sheet.size}};
}

// Four bytes a pixel, and density counts in both directions: 512 by 256 units at density 2 take
// 512 * 256 * 4 * 2 * 2 bytes, or 2 MiB.
size_t TextureCache::BytesOf(const SpriteSheet& sheet, int density) {
    return static_cast<size_t>(sheet.TextureSize().x * sheet.TextureSize().y) * 4 * density * density;
}

Pixels::Area TextureCache::AreaOf(const SpriteSheet& sheet, int density) {
    const Vec2 corner = sheet.origin * density;
    const Vec2 size = sheet.TextureSize() * density;
    return {static_cast<int>(std::lround(corner.x)), static_cast<int>(std::lround(corner.y)),
            static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y))};
}

SDL_Texture* TextureCache::Get(const SpriteSheet& sheet, int density) {
    // A failed load leaves its entry in the map with a null texture, so later calls return null
    // without reading or logging again until the entry is released.
    const auto [found, isNew] = _sheets.try_emplace(KeyOf(sheet, density));
    Entry& entry = found->second;
    const auto isSame = [&](const Ahead& other) { return !(other.key < found->first) && !(found->first < other.key); };
    auto ahead = isNew ? std::ranges::find_if(_ahead, isSame) : _ahead.end();
    // Waits for a read still under way. If it failed, the request is dropped and the branch for
    // new sheets below tries the file and logs the error.
    if (ahead != _ahead.end() && !ahead->pixels && !(ahead->pixels = ahead->reading.get())) {
        _ahead.erase(ahead);
        ahead = _ahead.end();
    }
    if (ahead != _ahead.end() && ahead->pixels) {
        // What was read ahead is not read again.
        entry.lastUsed = _frame;
        if (!ahead->entry.texture) MakeTexture(*ahead);
        if (ahead->entry.texture) UploadRows(*ahead, std::nullopt);
        entry = std::move(ahead->entry);
        _ahead.erase(ahead);
    } else if (isNew) {
        // A scene's first frame loads many sheets: those that it does not draw make room first, not after it.
        const size_t bytes = BytesOf(sheet, density);
        // Stamped before room is made: with its initial 0 the new entry could count as the oldest
        // and be erased while the reference to it is still in use.
        entry.lastUsed = _frame;
        // The new entry still counts 0 bytes, so its size is taken off the budget: with 72 MiB and
        // a sheet of 16, the others may keep 56. The min stops the unsigned difference from
        // wrapping when a sheet is larger than the budget.
        ReleaseOverBudget(_budget - std::min(bytes, _budget));
        const Pixels::Area area = AreaOf(sheet, density);
        entry = Create(area.width, area.height);
        entry.bytes = bytes;
        // A band at a time, and a part of a shared sheet cut from its file, which holds other sprites too.
        const auto upload = [&](Pixels& band, int firstRow) { Upload(entry.texture.get(), band, firstRow); };
        if (entry.texture && !Pixels::LoadBands(sheet.FileAt(density), area, BAND_ROWS, upload)) {
            Log::Error("{} is missing or damaged", sheet.FileAt(density));
            entry.texture.reset();
        }
    }
    // Stamped again, since both branches replace the whole entry and its stamp with it.
    entry.lastUsed = _frame;
    return entry.texture.get();
}

void TextureCache::LoadAhead(const SpriteSheet& sheet, int density) {
    SheetKey key = KeyOf(sheet, density);
    const auto isSame = [&](const Ahead& other) { return !(other.key < key) && !(key < other.key); };
    if (_sheets.contains(key) || std::ranges::any_of(_ahead, isSame)) return;
    Ahead& ahead = _ahead.emplace_back();
    ahead.key = std::move(key);
    ahead.bytes = BytesOf(sheet, density);
    // Reading the file takes longer than a frame has, and needs nothing of the renderer.
    ahead.reading = std::async(std::launch::async, &Pixels::LoadArea, sheet.FileAt(density), AreaOf(sheet, density));
}

void TextureCache::MakeTexture(Ahead& ahead) {
    ReleaseOverBudget(_budget - std::min(ahead.bytes, _budget));
    ahead.entry = Create(ahead.pixels->width, ahead.pixels->height);
    ahead.entry.bytes = ahead.bytes;
}

bool TextureCache::UploadRows(Ahead& ahead, std::optional<std::chrono::steady_clock::time_point> end) {
    const Pixels& pixels = *ahead.pixels;
    while (ahead.uploadedRows < pixels.height) {
        if (end && std::chrono::steady_clock::now() >= *end) return false;
        const int rows = std::min(BAND_ROWS, pixels.height - ahead.uploadedRows);
        Pixels band(pixels.width, rows);
        std::copy_n(pixels.data.begin() + static_cast<ptrdiff_t>(ahead.uploadedRows) * pixels.width, band.data.size(),
                    band.data.begin());
        Upload(ahead.entry.texture.get(), band, ahead.uploadedRows);
        ahead.uploadedRows += rows;
    }
    return true;
}

// Works on the front sheet alone. Once its pixels are ready, one call makes the texture, later
// ones upload bands until the time is up, and the last moves the entry to _sheets. Sheets behind
// it wait, even if they have been read already.
void TextureCache::StepAhead(std::chrono::steady_clock::duration budget) {
    const auto end = std::chrono::steady_clock::now() + budget;
    while (!_ahead.empty()) {
        Ahead& ahead = _ahead.front();
        // One that a frame has drawn in the meantime is done; one that cannot be read is left to the frame that draws
        // it, which says so.
        if (_sheets.contains(ahead.key)) {
            _ahead.pop_front();
            continue;
        }
        if (!ahead.pixels) {
            if (ahead.reading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
            ahead.pixels = ahead.reading.get();
            if (!ahead.pixels) _ahead.pop_front();
            continue;
        }
        if (!ahead.entry.texture) {
            MakeTexture(ahead);
            if (!ahead.entry.texture) _ahead.pop_front();
            return;
        }
        if (!UploadRows(ahead, end)) return;
        ahead.entry.lastUsed = _frame;
        _sheets.emplace(std::move(ahead.key), std::move(ahead.entry));
        _ahead.pop_front();
        return;
    }

    if (_newestGlyphPageRows <= GlyphPage::SIDE * 3 / 4) return;
    if (!_nextGlyphPage.entry.texture) {
        _nextGlyphPage = {Create(GlyphPage::SIDE, GlyphPage::SIDE)};
        return;
    }
    ClearRows(_nextGlyphPage, end);
}

void TextureCache::ClearRows(BlankPage& page, std::optional<std::chrono::steady_clock::time_point> end) const {
    if (!page.entry.texture || page.clearedRows >= GlyphPage::SIDE) return;
    // Filtering reaches just past each glyph's area, so the rest starts empty.
    Pixels empty(GlyphPage::SIDE, BAND_ROWS);
    // The last band is not shortened, so SIDE must be a multiple of BAND_ROWS.
    while (page.clearedRows < GlyphPage::SIDE) {
        if (end && std::chrono::steady_clock::now() >= *end) return;
        Upload(page.entry.texture.get(), empty, page.clearedRows);
        page.clearedRows += BAND_ROWS;
    }
}

TextureCache::Entry TextureCache::TakeBlankPage() {
    // Emptying the member lets StepAhead prepare another page later. Rows that it had not yet
    // cleared are cleared here without a time limit.
    BlankPage page = std::exchange(_nextGlyphPage, {});
    if (!page.entry.texture) page = {Create(GlyphPage::SIDE, GlyphPage::SIDE)};
    ClearRows(page, std::nullopt);
    return std::move(page.entry);
}

SDL_Texture* TextureCache::Get(const GlyphPage& page) {
    const auto [found, isNew] = _glyphPages.try_emplace(page.id);
    Entry& entry = found->second;
    if (isNew) entry = TakeBlankPage();
    entry.lastUsed = _frame;
    // Starting again at 0 also keeps StepAhead from preparing yet another page until this one
    // fills up.
    if (page.id > _newestGlyphPage) {
        _newestGlyphPage = page.id;
        _newestGlyphPageRows = 0;
    }

    std::vector<uint32_t> texels;
    while (entry.texture && entry.uploadedGlyphs < page.areas.size()) {
        // Glyphs go up in the order of areas, so a page that grew sends just the new ones, and a
        // page whose texture was released starts again from the first.
        const GlyphPage::Area& area = page.areas[entry.uploadedGlyphs++];
        if (page.id == _newestGlyphPage) _newestGlyphPageRows = std::max(_newestGlyphPageRows, area.y + area.height);
        texels.resize(static_cast<size_t>(area.width) * area.height);
        uint32_t* out = texels.data();
        for (int y = area.y; y < area.y + area.height; ++y) {
            const uint8_t* row = &page.coverage[y * GlyphPage::SIDE + area.x];
            // Coverage 0x80 becomes 0x80808080, premultiplied white; for straight alpha the colour
            // bits are filled in, giving 0x80FFFFFF.
            for (int x = 0; x < area.width; ++x) *out++ = row[x] * 0x01010101u | (_premultiplied ? 0 : 0xFFFFFF);
        }
        const SDL_Rect target{area.x, area.y, area.width, area.height};
        SDL_UpdateTexture(entry.texture.get(), &target, texels.data(), area.width * 4);
    }
    return entry.texture.get();
}

void TextureCache::EndFrame(int windowDensity) {
    std::erase_if(_sheets, [&](const auto& entry) { return _frame - entry.second.lastUsed > SHEET_IDLE_FRAMES; });
    std::erase_if(_glyphPages, [&](const auto& entry) { return _frame - entry.second.lastUsed > GLYPH_IDLE_FRAMES; });
    _budget = SHEET_BUDGET * windowDensity * windowDensity;
    // Done before the frame advances, because the stamp of the current frame is what protects
    // sheets just drawn.
    ReleaseOverBudget(_budget);
    ++_frame;
}

void TextureCache::ReleaseOverBudget(size_t budget) {
    size_t bytes = 0;
    for (const auto& [key, entry] : _sheets) bytes += entry.bytes;
    while (bytes > budget) {
        const auto oldest =
            std::ranges::min_element(_sheets, {}, [](const auto& entry) { return entry.second.lastUsed; });
        // If even the oldest was used in this frame, all were, and the budget is exceeded rather
        // than a sheet in use released.
        if (oldest->second.lastUsed == _frame) return;
        bytes -= oldest->second.bytes;
        _sheets.erase(oldest);
    }
}
