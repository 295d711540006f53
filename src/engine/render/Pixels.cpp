#include "engine/render/Pixels.h"

#include <algorithm>
#include <fstream>

// A file is 32-bit words: the magic number, the width, the height, and then stretches. A stretch is a count and that
// many pixels, or a count marked as a run and the one pixel to repeat.
namespace {

constexpr uint32_t MAGIC = 0x31584950;
constexpr uint32_t RUN = 1u << 31;
constexpr size_t HEADER_WORDS = 3;
constexpr uint32_t MAX_SIDE = 16384;
constexpr ptrdiff_t SHORTEST_RUN = 4;

}  // namespace

std::optional<Pixels> Pixels::Load(const std::filesystem::path& file) {
    return Load(file, {0, 0, -1, -1});
}

std::optional<Pixels> Pixels::Load(const std::filesystem::path& file, const Area& area) {
    std::error_code error;
    const size_t count = std::filesystem::file_size(file, error) / sizeof(uint32_t);
    if (error || count < HEADER_WORDS) return std::nullopt;
    std::vector<uint32_t> words(count);
    if (!std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(words.data()), count * sizeof(uint32_t))) {
        return std::nullopt;
    }
    if (words[0] != MAGIC || words[1] > MAX_SIDE || words[2] > MAX_SIDE) return std::nullopt;

    const size_t width = words[1];
    const size_t height = words[2];
    const bool isWhole = area.width < 0 || (area.x == 0 && area.y == 0 && area.width == static_cast<int>(width) &&
                                            area.height == static_cast<int>(height));
    const Area cut = isWhole ? Area{0, 0, static_cast<int>(width), static_cast<int>(height)} : area;
    if (cut.x < 0 || cut.y < 0 || cut.width < 0 || cut.height < 0 || cut.x + cut.width > static_cast<int>(width) ||
        cut.y + cut.height > static_cast<int>(height)) {
        return std::nullopt;
    }
    Pixels pixels(cut.width, cut.height);
    const size_t left = cut.x;
    const size_t right = left + cut.width;
    const size_t firstRow = cut.y;
    const size_t endRow = firstRow + cut.height;

    // Puts the pixels from `from` to `to` of the whole picture, which come from `source` or else repeat `value`, where
    // they belong in the cut.
    const auto put = [&](size_t from, size_t to, const uint32_t* source, uint32_t value) {
        if (isWhole) {
            if (source) {
                std::copy(source, source + (to - from), pixels.data.data() + from);
            } else if (value != 0) {
                std::fill(pixels.data.data() + from, pixels.data.data() + to, value);
            }
            return;
        }
        for (size_t at = std::max(from, firstRow * width); at < std::min(to, endRow * width);) {
            const size_t row = at / width;
            const size_t rowEnd = std::min(to, (row + 1) * width);
            const size_t start = std::max(at - row * width, left);
            const size_t end = std::min(rowEnd - row * width, right);
            if (start < end) {
                uint32_t* const out = pixels.data.data() + (row - firstRow) * cut.width + (start - left);
                if (source) {
                    std::copy_n(source + (row * width + start - from), end - start, out);
                } else if (value != 0) {
                    std::fill_n(out, end - start, value);
                }
            }
            at = rowEnd;
        }
    };

    size_t missing = width * height;
    for (size_t at = HEADER_WORDS; at < count;) {
        const bool isRun = words[at] & RUN;
        const size_t length = words[at++] & ~RUN;
        const size_t stored = isRun ? 1 : length;
        if (length > missing || stored > count - at) return std::nullopt;
        const size_t from = width * height - missing;
        put(from, from + length, isRun ? nullptr : words.data() + at, isRun ? words[at] : 0);
        at += stored;
        missing -= length;
    }
    return missing == 0 ? std::optional(std::move(pixels)) : std::nullopt;
}

bool Pixels::Save(const std::filesystem::path& file) const {
    std::vector<uint32_t> words{MAGIC, static_cast<uint32_t>(width), static_cast<uint32_t>(height)};
    const uint32_t* const end = data.data() + data.size();
    const uint32_t* unwritten = data.data();
    const auto writeUpTo = [&](const uint32_t* stop) {
        if (stop == unwritten) return;
        words.push_back(static_cast<uint32_t>(stop - unwritten));
        words.insert(words.end(), unwritten, stop);
    };
    for (const uint32_t* next = unwritten; next != end;) {
        const uint32_t* const first = next;
        while (next != end && *next == *first) ++next;
        if (next - first < SHORTEST_RUN) continue;
        writeUpTo(first);
        words.push_back(RUN | static_cast<uint32_t>(next - first));
        words.push_back(*first);
        unwritten = next;
    }
    writeUpTo(end);

    std::ofstream stream(file, std::ios::binary);
    return stream.write(reinterpret_cast<const char*>(words.data()), words.size() * sizeof(uint32_t)).flush().good();
}

void Pixels::Unpremultiply() {
    for (uint32_t& pixel : data) {
        const uint32_t alpha = pixel >> 24;
        if (alpha == 0 || alpha == 255) continue;
        const auto channel = [&](int shift) { return std::min(255u, (pixel >> shift & 255) * 255 / alpha) << shift; };
        pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
    }
}
