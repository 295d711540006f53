#include "bake/audio/Score.h"

#include <fmt/format.h>

#include <cmath>

#include "bake/Baker.h"
#include "bake/audio/Loudness.h"
#include "engine/core/Strings.h"

namespace {

// The synthesiser's idle output is tiny but not zero.
constexpr float SILENCE = 1e-4f;
constexpr float AUDIBLE_RANGE_DB = 48;
// Vorbis and a player's resampling overshoot a little, so a clip needs some room under full scale.
constexpr double MAX_TRUE_PEAK_DB = -1;
constexpr double FADE_IN_SECONDS = 0.001;
// An effect that is cut while it still rings near its loudest sounds chopped, so the fade out must start where the
// sound has already fallen this far.
constexpr float FADE_BELOW_LOUDEST_DB = 6;
constexpr double ENVELOPE_SECONDS = 0.02;
// Music that rings on for longer than this has more bars than its loop.
constexpr double MAX_TAIL_SECONDS = 2;

}  // namespace

Score::Score(std::istream& text, std::string place) : _place(std::move(place)) {
    int number = 0;
    for (std::string line; std::getline(text, line);) ReadLine(line, ++number);

    if (_kind.empty()) throw BakeError(_place + ": needs a '%%bake loudness' line");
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
    const std::optional<float> value = words.size() >= 3 ? ParseFloat(words.back()) : std::nullopt;
    if (words.size() == 4 && value && words[1] == "loudness" && *value < 0) {
        _kind = words[2];
        _targetLufs = *value;
        _loudnessLine = number;
    } else if (words.size() == 3 && value && words[1] == "length" && *value > 0) {
        _seconds = value;
    } else if (words.size() == 3 && value && words[1] == "loop" && *value > 0) {
        _loopBeats = value;
    } else {
        throw BakeError(fmt::format(
            "{}:{}: expected 'loudness' (a class and its LUFS), 'length' (seconds) or 'loop' (beats)", _place, number));
    }
}

Waveform Score::Master(Waveform performance) const {
    if (performance.Peak() < SILENCE) throw BakeError(_place + ": makes no sound");
    if (_loopBeats) {
        ShapeLoop(performance);
    } else {
        ShapeEffect(performance);
    }
    Level(performance);
    return performance;
}

void Score::ShapeEffect(Waveform& sound) const {
    sound.Trim(AUDIBLE_RANGE_DB);
    sound.Truncate(Waveform::FramesIn(*_seconds));

    const size_t fadeFrames = sound.Frames() / 3;
    const size_t fadeStart = sound.Frames() - fadeFrames;
    const size_t window = Waveform::FramesIn(ENVELOPE_SECONDS);
    // A note struck after a rest, once the fade has begun, is chopped as surely as one that still rings there.
    float loudest = -INFINITY;
    float loudestFading = sound.RmsDb(fadeStart, window);
    for (size_t frame = 0; frame + window <= sound.Frames(); frame += window / 2) {
        const float level = sound.RmsDb(frame, window);
        loudest = std::max(loudest, level);
        if (frame >= fadeStart) loudestFading = std::max(loudestFading, level);
    }
    if (const float drop = loudest - loudestFading; drop < FADE_BELOW_LOUDEST_DB) {
        throw BakeError(
            fmt::format("{}: is only {:.1f} dB below its loudest in its fade, from {:.2f} s on: let it ring down "
                        "sooner, or make it longer",
                        _place, drop, static_cast<double>(fadeStart) / Waveform::RATE));
    }
    sound.Fade(Waveform::FramesIn(FADE_IN_SECONDS), fadeFrames);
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

void Score::Level(Waveform& sound) const {
    const Loudness measured = Loudness::Of(sound);
    const double gain = _targetLufs - (IsMusic() ? measured.integrated : measured.loudest);
    if (!std::isfinite(gain)) throw BakeError(_place + ": is too short or too quiet to measure");
    if (measured.truePeakDb + gain > MAX_TRUE_PEAK_DB) {
        throw BakeError(fmt::format("{}: would peak at {:+.1f} dB at {} LUFS; make it less spiky, or aim lower", _place,
                                    measured.truePeakDb + gain, _targetLufs));
    }
    sound.Amplify(static_cast<float>(gain));
}
