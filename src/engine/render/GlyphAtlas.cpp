#include "engine/render/GlyphAtlas.h"

#include <cairo.h>

#include <algorithm>
#include <bit>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/render/TextShaper.h"

namespace {

constexpr int SHELF_STEP = 8;
constexpr int MARGIN = 1;  // Empty texels around a glyph, so that filtering never reaches its neighbour.
constexpr size_t SPARE_PAGES = 2;
// The most threads that paint besides the one that asks for glyphs, which paints as well while it waits for them.
constexpr unsigned MOST_PAINTERS = 4;

}  // namespace

// Paints glyphs on a few threads of its own, while the frame goes on laying out and drawing. A screen that opens with
// many new texts would otherwise paint them one by one, the outlines most of all. Each glyph has an area of a page that
// no other shares, so no two painters write the same bytes.
class GlyphAtlas::Painters {
public:
    struct Job {
        const cairo_path_t* path = nullptr;
        double scale = 1;
        // Where the contours' origin falls in the area, in pixels.
        double penX = 0;
        double penY = 0;
        double lineWidth = 0;     // Of the outline in the contours' units, or none.
        uint8_t* area = nullptr;  // Its top left corner in the page's coverage.
        int width = 0;
        int height = 0;
    };

    Painters() = default;
    Painters(const Painters&) = delete;
    Painters& operator=(const Painters&) = delete;

    ~Painters() {
        {
            const std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        for (std::thread& thread : _threads) thread.join();
    }

    void Add(const Job& job) {
        if (!std::exchange(_hasStarted, true)) Start();
        {
            const std::lock_guard lock(_mutex);
            _jobs.push_back(job);
        }
        _wake.notify_one();
        _isFinished = false;
    }

    void Finish() {
        if (_isFinished) return;
        std::unique_lock lock(_mutex);
        while (!_jobs.empty()) {
            const Job job = _jobs.front();
            _jobs.pop_front();
            lock.unlock();
            _canvas.Paint(job);
            lock.lock();
        }
        _idle.wait(lock, [this] { return _working == 0; });
        _isFinished = true;
    }

private:
    // Each thread paints in a canvas of its own, and then copies the glyph into its page.
    class Canvas {
    public:
        Canvas() = default;
        Canvas(const Canvas&) = delete;
        Canvas& operator=(const Canvas&) = delete;
        ~Canvas() { Release(); }

        void Paint(const Job& job) {
            Fit(job.width, job.height);
            cairo_surface_flush(_surface);
            uint8_t* const data = cairo_image_surface_get_data(_surface);
            const int stride = cairo_image_surface_get_stride(_surface);
            for (int y = 0; y < job.height; ++y) std::memset(data + y * stride, 0, job.width);
            cairo_surface_mark_dirty(_surface);

            cairo_new_path(_context);
            cairo_identity_matrix(_context);
            cairo_translate(_context, job.penX, job.penY);
            cairo_scale(_context, job.scale, job.scale);
            cairo_append_path(_context, job.path);
            cairo_fill_preserve(_context);
            if (job.lineWidth > 0) {
                cairo_set_line_width(_context, job.lineWidth);
                cairo_stroke(_context);
            }
            cairo_surface_flush(_surface);
            for (int y = 0; y < job.height; ++y)
                std::memcpy(job.area + y * GlyphPage::SIDE, data + y * stride, job.width);
        }

    private:
        void Fit(int width, int height) {
            if (_surface && width <= _width && height <= _height) return;
            Release();
            // Grown in steps, so that a few large glyphs do not remake it each time.
            _width = std::max(_width, (width + 63) / 64 * 64);
            _height = std::max(_height, (height + 63) / 64 * 64);
            _surface = cairo_image_surface_create(CAIRO_FORMAT_A8, _width, _height);
            _context = cairo_create(_surface);
            cairo_set_line_join(_context, CAIRO_LINE_JOIN_ROUND);
        }

        void Release() {
            if (_context) cairo_destroy(_context);
            if (_surface) cairo_surface_destroy(_surface);
            _context = nullptr;
            _surface = nullptr;
        }

        cairo_surface_t* _surface = nullptr;
        cairo_t* _context = nullptr;
        int _width = 0;
        int _height = 0;
    };

    // Only once there is text to paint, so that a program that shows none starts no threads.
    void Start() {
        const unsigned count = std::min(std::max(std::thread::hardware_concurrency(), 1u) - 1, MOST_PAINTERS);
        for (unsigned i = 0; i < count; ++i) _threads.emplace_back([this] { Work(); });
    }

    void Work() {
        Canvas canvas;
        std::unique_lock lock(_mutex);
        while (true) {
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_stopping) return;
            const Job job = _jobs.front();
            _jobs.pop_front();
            ++_working;
            lock.unlock();
            canvas.Paint(job);
            lock.lock();
            if (--_working == 0 && _jobs.empty()) _idle.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<Job> _jobs;
    int _working = 0;
    bool _stopping = false;
    // Only the asking thread reads and writes these.
    bool _hasStarted = false;
    bool _isFinished = true;
    Canvas _canvas;  // The asking thread's.
    std::vector<std::thread> _threads;
};

GlyphAtlas::GlyphAtlas() : _painters(std::make_unique<Painters>()) {}

GlyphAtlas::~GlyphAtlas() = default;

size_t GlyphAtlas::ContoursHash::operator()(const std::pair<FontFace*, uint32_t>& glyph) const {
    return reinterpret_cast<size_t>(glyph.first) * 1000003 + glyph.second;
}

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    size_t hash = reinterpret_cast<size_t>(key.face);
    for (const uint32_t part :
         {key.index * PHASES + key.phase, std::bit_cast<uint32_t>(key.size), std::bit_cast<uint32_t>(key.outline)}) {
        hash = hash * 1000003 + part;
    }
    return hash;
}

const GlyphAtlas::Image& GlyphAtlas::Get(const Key& key) {
    const auto [entry, isNew] = _images.try_emplace(key);
    if (isNew) entry->second = Paint(key);
    return entry->second;
}

void GlyphAtlas::Finish() {
    _painters->Finish();
}

void GlyphAtlas::Tidy() {
    // What the first frame after a fresh start fills is really needed, however much it is.
    if (_justEmptied) _pagesAllowed = _pages.size();
    _justEmptied = _pages.size() > _pagesAllowed + SPARE_PAGES;
    if (!_justEmptied) return;
    Finish();
    _images.clear();
    _contours.clear();
    _pages.clear();
    _shelves.clear();
}

GlyphAtlas::Image GlyphAtlas::Paint(const Key& key) {
    const Contours& contours = ContoursOf(key.face, key.index);
    const Rect& ink = contours.bounds;
    if (ink.IsEmpty()) return {};

    const float scale = key.size / TextShaper::SHAPING_SIZE;
    const Vec2 shift{static_cast<float>(key.phase) / PHASES, 0};
    const Vec2 min = ink.min * scale + shift - Vec2::All(key.outline + MARGIN);
    const Vec2 max = ink.max * scale + shift + Vec2::All(key.outline + MARGIN);
    const Rect place{{std::floor(min.x), std::floor(min.y)}, {std::ceil(max.x), std::ceil(max.y)}};
    if (!(place.Width() <= GlyphPage::SIDE && place.Height() <= GlyphPage::SIDE)) return {};

    const GlyphPage::Area area = Reserve(static_cast<int>(place.Width()), static_cast<int>(place.Height()));
    GlyphPage& page = *_pages.back();
    page.areas.push_back(area);

    // The fraction of a pixel is reckoned in single precision from the glyph's place in its page: the outline's edges
    // fall on the rasteriser's steps by that rounding.
    _painters->Add({.path = contours.path.get(),
                    .scale = scale,
                    .penX = static_cast<float>(area.x - place.min.x + shift.x) - static_cast<double>(area.x),
                    .penY = -place.min.y,
                    .lineWidth = key.outline > 0 ? 2 * key.outline / scale : 0,
                    .area = &page.coverage[area.y * GlyphPage::SIDE + area.x],
                    .width = area.width,
                    .height = area.height});

    const Vec2 corner(area.x, area.y);
    return {&page, {corner / GlyphPage::SIDE, (corner + place.Size()) / GlyphPage::SIDE}, place};
}

GlyphPage::Area GlyphAtlas::Reserve(int width, int height) {
    const int shelfHeight = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    for (Shelf& shelf : _shelves) {
        if (shelf.height != shelfHeight || shelf.used + width > GlyphPage::SIDE) continue;
        shelf.used += width;
        return {shelf.used - width, shelf.y, width, height};
    }
    int y = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
    if (_pages.empty() || y + shelfHeight > GlyphPage::SIDE) {
        AddPage();
        y = 0;
    }
    _shelves.push_back({y, shelfHeight, width});
    return {0, y, width, height};
}

const GlyphAtlas::Contours& GlyphAtlas::ContoursOf(FontFace* face, uint32_t index) {
    const auto [entry, isNew] = _contours.try_emplace({face, index});
    if (!isNew) return entry->second;
    cairo_surface_t* nowhere = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);  // An empty one drops every glyph.
    cairo_t* context = cairo_create(nowhere);
    cairo_set_scaled_font(context, reinterpret_cast<cairo_scaled_font_t*>(face));
    const cairo_glyph_t glyph{index, 0, 0};
    cairo_glyph_path(context, &glyph, 1);
    double left, top, right, bottom;
    cairo_path_extents(context, &left, &top, &right, &bottom);
    entry->second.bounds = {Vec2(left, top), Vec2(right, bottom)};
    entry->second.path = {cairo_copy_path(context), cairo_path_destroy};
    cairo_destroy(context);
    cairo_surface_destroy(nowhere);
    return entry->second;
}

void GlyphAtlas::AddPage() {
    static uint64_t lastId = 0;
    _pages.push_back(std::make_unique<GlyphPage>(++lastId, std::vector<uint8_t>(GlyphPage::SIDE * GlyphPage::SIDE)));
    _shelves.clear();
}
