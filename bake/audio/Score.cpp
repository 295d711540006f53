#include "bake/audio/Score.h"

#include <fmt/format.h>

#include "bake/Baker.h"
#include "engine/core/Strings.h"

namespace {

// The synthesiser's idle output is tiny but not zero.
constexpr float SILENCE = 1e-4f;
constexpr float AUDIBLE_RANGE_DB = 48;
// Vorbis overshoots a little, so a clip needs some room under full scale.
constexpr float MAX_PEAK_DB = -1;
constexpr double FADE_IN_SECONDS = 0.001;
// Music that rings on for longer than this has more bars than its loop.
constexpr double MAX_TAIL_SECONDS = 2;

}  // namespace

Score::Score(std::istream& text, std::string place) : _place(std::move(place)) {
    int number = 0;
    for (std::string line; std::getline(text, line);) ReadLine(line, ++number);

    if (!_peakDb) throw BakeError(_place + ": needs a '%%bake peak' line");
    if (_seconds.has_value() == _loopBeats.has_value()) {
        throw BakeError(_place + ": needs either a '%%bake length' or a '%%bake loop' line");
    }
    if (_loopBeats && _beatsPerMinute.value_or(0) <= 0) {
        throw BakeError(_place + ": a loop needs a tempo, such as 'Q:1/4=120'");
    }
}

void Score::ReadLine(const std::string& line, int number) {
    if (line.starts_with("Q:")) _beatsPerMinute = ParseFloat(Split(line, '=').back());

    const auto words = SplitWords(line);
    if (words.empty() || words[0] != "%%bake") return;
    const std::optional<float> value = words.size() == 3 ? ParseFloat(words[2]) : std::nullopt;
    if (value && words[1] == "peak" && *value <= MAX_PEAK_DB) {
        _peakDb = value;
    } else if (value && words[1] == "length" && *value > 0) {
        _seconds = value;
    } else if (value && words[1] == "loop" && *value > 0) {
        _loopBeats = value;
    } else {
        throw BakeError(fmt::format("{}:{}: expected 'peak' ({} dB at most), 'length' (seconds) or 'loop' (beats)",
                                    _place, number, MAX_PEAK_DB));
    }
}

Waveform Score::Master(Waveform performance) const {
    if (performance.Peak() < SILENCE) throw BakeError(_place + ": makes no sound");
    if (_loopBeats) {
        ShapeLoop(performance);
    } else {
        ShapeEffect(performance);
    }
    performance.Level(*_peakDb);
    return performance;
}

void Score::ShapeEffect(Waveform& sound) const {
    sound.Trim(AUDIBLE_RANGE_DB);
    sound.Truncate(Waveform::FramesIn(*_seconds));
    sound.Fade(Waveform::FramesIn(FADE_IN_SECONDS), sound.Frames() / 3);
}

void Score::ShapeLoop(Waveform& sound) const {
    const double beat = 60.0 / *_beatsPerMinute;
    const double loop = *_loopBeats * beat;
    const double heard = static_cast<double>(sound.AudibleFrames(AUDIBLE_RANGE_DB)) / Waveform::RATE;
    if (heard < loop - beat || heard > loop + MAX_TAIL_SECONDS) {
        throw BakeError(fmt::format("{}: plays for {:.1f} s, but its loop is {:.1f} s long", _place, heard, loop));
    }
    sound.FoldIntoLoop(Waveform::FramesIn(loop));
}
