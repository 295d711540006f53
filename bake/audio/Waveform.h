#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A stretch of stereo sound, and the edits that turn a synthesiser's raw output (quiet, with seconds of dying reverb)
// into a clip. Samples are interleaved, left then right; full scale is 1, or 0 dB.
class Waveform {
public:
    static constexpr int RATE = 44100;
    static constexpr size_t CHANNELS = 2;

    explicit Waveform(std::vector<float> samples);

    static size_t FramesIn(double seconds);

    const std::vector<float>& Samples() const { return _samples; }
    size_t Frames() const { return _samples.size() / CHANNELS; }
    float Peak() const;

    // The root mean square of `frames` frames from `first` on, both channels together, in dB; minus infinity for
    // silence.
    float RmsDb(size_t first, size_t frames) const;

    // The frames up to the last one that comes within `rangeDb` of the peak.
    size_t AudibleFrames(float rangeDb) const;

    // Drops, at both ends, what stays more than `rangeDb` below the peak.
    void Trim(float rangeDb);

    // Drops what lies past `frames`.
    void Truncate(size_t frames);

    // Scales the sound by this many dB.
    void Amplify(float gainDb);

    // Eases the first frames in from zero and the last ones out to zero, so that neither end clicks.
    void Fade(size_t inFrames, size_t outFrames);

    // Makes the sound exactly `frames` long and adds what rang on past that to its start: played in a loop, it is then
    // what an endless performance would have been.
    void FoldIntoLoop(size_t frames);

    std::vector<int16_t> ToPcm16() const;

private:
    std::vector<float> _samples;
};
