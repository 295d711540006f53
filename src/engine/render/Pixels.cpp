#include "engine/render/Pixels.h"

#include <algorithm>
#include <fstream>
#include <functional>

// A file is 32-bit words: the magic number, the width, the height, where each row starts, and then the rows. A row is
// stretches, each a count and that many pixels, or a count marked as a run and the one pixel to repeat; none reaches
// into the next row. Where the rows start, in words from the start of the file, lets a cut from a large picture read
// only its own rows.
namespace {

constexpr uint32_t MAGIC = 0x32584950;
constexpr uint32_t RUN = 1u << 31;
constexpr size_t HEADER_WORDS = 3;
constexpr uint32_t MAX_SIDE = 16384;
constexpr ptrdiff_t SHORTEST_RUN = 4;

// Reads a file's words a piece at a time, and skips what it is not asked for.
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

    // In words from the start of the file.
    size_t Position() const { return _first + _at; }

    // What lies beyond the file's end cannot be taken.
    void MoveTo(size_t position) {
        if (position >= _first && position <= _first + _end) {
            _at = position - _first;
            return;
        }
        _stream.clear();
        _stream.seekg(static_cast<std::streamoff>(position * sizeof(uint32_t)));
        _first = position;
        _at = _end = 0;
    }

    bool AtEnd() {
        if (_at == _end) Refill();
        return _at == _end;
    }

private:
    void Refill() {
        std::copy(_words.begin() + _at, _words.begin() + _end, _words.begin());
        _first += _at;
        _end -= _at;
        _at = 0;
        if (!_stream) return;
        _stream.read(reinterpret_cast<char*>(_words.data() + _end), (_words.size() - _end) * sizeof(uint32_t));
        _end += _stream.gcount() / sizeof(uint32_t);
    }

    std::ifstream _stream;
    std::vector<uint32_t> _words;
    size_t _first = 0;  // The position of _words[0].
    size_t _at = 0;
    size_t _end = 0;
};

// A stretch, never longer than a row, is taken at once.
static_assert(MAX_SIDE <= WordReader::CHUNK);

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

    const uint32_t* const index = reader.Take(height);
    if (!index) return false;
    const std::vector<size_t> starts(index + firstRow, index + endRow);  // Of the cut's rows.

    Pixels band;
    size_t bandStart = firstRow;
    for (size_t row = firstRow; row < endRow; ++row) {
        if (row == firstRow || row == bandStart + band.height) {
            if (row != firstRow) take(band, static_cast<int>(bandStart - firstRow));
            bandStart = row;
            const int count = static_cast<int>(std::min(bandRows, endRow - row));
            if (band.data.size() == static_cast<size_t>(cut.width) * count) {
                band.height = count;
                std::ranges::fill(band.data, 0);
            } else {
                band = Pixels(cut.width, count);
            }
        }
        uint32_t* const out = band.data.data() + (row - bandStart) * cut.width;

        // The rows of a whole picture must follow one another to its end; a cut reads each only as far as it reaches.
        if (isWhole && reader.Position() != starts[row - firstRow]) return false;
        reader.MoveTo(starts[row - firstRow]);
        const size_t stop = isWhole ? width : right;
        for (size_t column = 0; column < stop;) {
            const uint32_t* const count = reader.Take(1);
            if (!count) return false;
            const bool isRun = *count & RUN;
            const size_t length = *count & ~RUN;
            if (length == 0 || length > width - column) return false;
            // The part of the stretch that the cut holds.
            const size_t from = std::max(column, left);
            const size_t to = std::min(column + length, right);
            if (isRun) {
                const uint32_t* const value = reader.Take(1);
                if (!value) return false;
                if (from < to && *value != 0) std::fill(out + (from - left), out + (to - left), *value);
            } else if (from >= to) {
                reader.MoveTo(reader.Position() + length);
            } else {
                const uint32_t* const source = reader.Take(length);
                if (!source) return false;
                std::copy(source + (from - column), source + (to - column), out + (from - left));
            }
            column += length;
        }
    }
    if (isWhole && !reader.AtEnd()) return false;
    if (cut.height > 0) take(band, static_cast<int>(bandStart - firstRow));
    if (cut.height == 0) take(band = Pixels(cut.width, 0), 0);
    return true;
}

bool Pixels::Save(const std::filesystem::path& file) const {
    std::vector<uint32_t> words{MAGIC, static_cast<uint32_t>(width), static_cast<uint32_t>(height)};
    words.resize(HEADER_WORDS + height);
    for (int row = 0; row < height; ++row) {
        words[HEADER_WORDS + row] = static_cast<uint32_t>(words.size());
        const uint32_t* const end = data.data() + static_cast<size_t>(row + 1) * width;
        const uint32_t* unwritten = data.data() + static_cast<size_t>(row) * width;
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
    }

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
