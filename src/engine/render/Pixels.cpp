#include "engine/render/Pixels.h"

#include <algorithm>
#include <fstream>
#include <functional>

// A file is 32-bit words: the magic number, the width, the height, and then stretches. A stretch is a count and that
// many pixels, or a count marked as a run and the one pixel to repeat.
namespace {

constexpr uint32_t MAGIC = 0x31584950;
constexpr uint32_t RUN = 1u << 31;
constexpr size_t HEADER_WORDS = 3;
constexpr uint32_t MAX_SIDE = 16384;
constexpr ptrdiff_t SHORTEST_RUN = 4;

// Reads a file's words a piece at a time.
class WordReader {
public:
    static constexpr size_t CHUNK = 1 << 16;

    explicit WordReader(const std::filesystem::path& file) : _stream(file, std::ios::binary), _words(CHUNK) {}

    // The next `count` words, at most CHUNK of them, valid until the next call; null where the file ends first.
    const uint32_t* Take(size_t count) {
        if (_end - _at < count) Refill();
        if (_end - _at < count) return nullptr;
        _at += count;
        return _words.data() + _at - count;
    }

    bool AtEnd() {
        if (_at == _end) Refill();
        return _at == _end;
    }

private:
    void Refill() {
        std::copy(_words.begin() + _at, _words.begin() + _end, _words.begin());
        _end -= _at;
        _at = 0;
        if (!_stream) return;
        _stream.read(reinterpret_cast<char*>(_words.data() + _end), (_words.size() - _end) * sizeof(uint32_t));
        _end += _stream.gcount() / sizeof(uint32_t);
    }

    std::ifstream _stream;
    std::vector<uint32_t> _words;
    size_t _at = 0;
    size_t _end = 0;
};

}  // namespace

std::optional<Pixels> Pixels::Load(const std::filesystem::path& file) {
    return Load(file, {0, 0, -1, -1});
}

std::optional<Pixels> Pixels::Load(const std::filesystem::path& file, const Area& area) {
    std::optional<Pixels> whole;
    if (!LoadBands(file, area, 0, [&](Pixels& band, int) { whole = std::move(band); })) return std::nullopt;
    return whole;
}

bool Pixels::LoadBands(const std::filesystem::path& file, const Area& area, int rows,
                       const std::function<void(Pixels& band, int firstRow)>& take) {
    WordReader reader(file);
    const uint32_t* const header = reader.Take(HEADER_WORDS);
    if (!header || header[0] != MAGIC || header[1] > MAX_SIDE || header[2] > MAX_SIDE) return false;

    const size_t width = header[1];
    const size_t height = header[2];
    const bool isWhole = area.width < 0;
    const Area cut = isWhole ? Area{0, 0, static_cast<int>(width), static_cast<int>(height)} : area;
    if (cut.x < 0 || cut.y < 0 || cut.width < 0 || cut.height < 0 || cut.x + cut.width > static_cast<int>(width) ||
        cut.y + cut.height > static_cast<int>(height)) {
        return false;
    }
    const size_t left = cut.x;
    const size_t right = left + cut.width;
    const size_t firstRow = cut.y;
    const size_t endRow = firstRow + cut.height;
    const size_t bandRows = rows > 0 ? rows : std::max(cut.height, 1);

    Pixels band;
    size_t bandStart = firstRow;  // In rows of the whole picture.
    const auto startBand = [&](size_t row) {
        bandStart = row;
        const int count = static_cast<int>(std::min(bandRows, endRow - row));
        if (band.data.size() == static_cast<size_t>(cut.width) * count) {
            band.height = count;
            std::ranges::fill(band.data, 0);
        } else {
            band = Pixels(cut.width, count);
        }
    };
    const auto endBand = [&] { take(band, static_cast<int>(bandStart - firstRow)); };
    if (cut.height > 0) startBand(firstRow);

    // Puts the pixels from `from` to `to` of the whole picture, which come from `source` or else repeat `value`, where
    // they belong in the cut.
    const auto put = [&](size_t from, size_t to, const uint32_t* source, uint32_t value) {
        const auto write = [&](size_t at, size_t count, uint32_t* out) {
            if (source) {
                std::copy_n(source + (at - from), count, out);
            } else if (value != 0) {
                std::fill_n(out, count, value);
            }
        };
        for (size_t at = std::max(from, firstRow * width); at < std::min(to, endRow * width);) {
            if (at >= (bandStart + band.height) * width) {
                endBand();
                startBand(at / width);
            }
            // Rows of the whole width lie one after the other in the band as in the file.
            if (left == 0 && right == width) {
                const size_t end = std::min(to, (bandStart + band.height) * width);
                write(at, end - at, band.data.data() + (at - bandStart * width));
                at = end;
                continue;
            }
            const size_t row = at / width;
            const size_t rowEnd = std::min(to, (row + 1) * width);
            const size_t start = std::max(at - row * width, left);
            const size_t end = std::min(rowEnd - row * width, right);
            if (start < end) {
                write(row * width + start, end - start,
                      band.data.data() + (row - bandStart) * cut.width + (start - left));
            }
            at = rowEnd;
        }
    };

    // A cut is complete at the end of its last row, and what follows need not even be read.
    const size_t all = width * height;
    const size_t needed = isWhole ? all : endRow * width;
    for (size_t done = 0; done < needed || (isWhole && !reader.AtEnd());) {
        const uint32_t* const count = reader.Take(1);
        if (!count) return false;
        const bool isRun = *count & RUN;
        size_t length = *count & ~RUN;
        if (length > all - done) return false;
        if (isRun) {
            const uint32_t* const value = reader.Take(1);
            if (!value) return false;
            put(done, done + length, nullptr, *value);
            done += length;
        }
        for (size_t piece; !isRun && length > 0; length -= piece, done += piece) {
            piece = std::min(length, WordReader::CHUNK);
            const uint32_t* const source = reader.Take(piece);
            if (!source) return false;
            put(done, done + piece, source, 0);
        }
    }
    if (cut.height > 0) endBand();
    if (cut.height == 0) take(band = Pixels(cut.width, 0), 0);
    return true;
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
