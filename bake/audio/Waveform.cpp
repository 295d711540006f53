/*
 * Measures and edits interleaved stereo samples. Positions are counted in frames and multiplied by
 * the channel count to index samples, so cuts fall between frames and left and right keep their
 * places. What counts as audible is set relative to the sound's own peak, so trimming treats quiet
 * and loud input alike.
 */
#include "bake/audio/Waveform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

float AmplitudeOf(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

auto LouderThan(float amplitude) {
    return [amplitude](float sample) { return std::abs(sample) > amplitude; };
}

// Half a cosine from 0 to 1: it has no corner at either end.
float Ramp(size_t step, size_t steps) {
    // This also covers a ramp of no steps, which would otherwise divide by zero.
    if (step >= steps) return 1;
    return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * static_cast<float>(step) / static_cast<float>(steps));
}

}  // namespace

Waveform::Waveform(std::vector<float> samples) : _samples(std::move(samples)) {}

size_t Waveform::FramesIn(double seconds) {
    return static_cast<size_t>(std::llround(seconds * RATE));
}

float Waveform::Peak() const {
    float peak = 0;
    for (const float sample : _samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Waveform::RmsDb(size_t first, size_t frames) const {
    const size_t begin = std::min(first, Frames()) * CHANNELS;
    const size_t end = std::min(first + frames, Frames()) * CHANNELS;
    double sum = 0;
    for (size_t i = begin; i < end; ++i) sum += static_cast<double>(_samples[i]) * _samples[i];
    // The sum is of squares, hence 10 and not 20 times the logarithm. An empty stretch is settled
    // apart, as 0/0 is not a number.
    return end == begin ? -INFINITY : static_cast<float>(10 * std::log10(sum / static_cast<double>(end - begin)));
}

size_t Waveform::AudibleFrames(float rangeDb) const {
    const auto last = std::find_if(_samples.rbegin(), _samples.rend(), LouderThan(Peak() * AmplitudeOf(-rangeDb)));
    // Rounds up to keep the whole frame: if the fifth sample is the last audible one, (5 + 1) / 2
    // gives 3 frames. A silent sound gives 0.
    return (static_cast<size_t>(_samples.rend() - last) + CHANNELS - 1) / CHANNELS;
}

void Waveform::Trim(float rangeDb) {
    Truncate(AudibleFrames(rangeDb));
    const auto first = std::ranges::find_if(_samples, LouderThan(Peak() * AmplitudeOf(-rangeDb)));
    // Rounds down, again to keep the whole frame: a first audible sample at index 5 drops 2
    // frames, or 4 samples.
    const size_t silentFrames = static_cast<size_t>(first - _samples.begin()) / CHANNELS;
    _samples.erase(_samples.begin(), _samples.begin() + static_cast<ptrdiff_t>(silentFrames * CHANNELS));
}

void Waveform::Truncate(size_t frames) {
    _samples.resize(std::min(frames, Frames()) * CHANNELS);
}

void Waveform::Amplify(float gainDb) {
    const float gain = AmplitudeOf(gainDb);
    for (float& sample : _samples) sample *= gain;
}

void Waveform::Fade(size_t inFrames, size_t outFrames) {
    const size_t frames = Frames();
    for (size_t frame = 0; frame < frames; ++frame) {
        const float gain = Ramp(frame, inFrames) * Ramp(frames - 1 - frame, outFrames);
        for (size_t channel = 0; channel < CHANNELS; ++channel) _samples[frame * CHANNELS + channel] *= gain;
    }
}

void Waveform::FoldIntoLoop(size_t frames) {
    const size_t length = frames * CHANNELS;
    // With a length of 6, samples 7 and 13 both land on 1: a tail longer than the loop wraps round
    // more than once.
    for (size_t i = length; length > 0 && i < _samples.size(); ++i) _samples[i % length] += _samples[i];
    // This also pads a sound shorter than the loop with silence.
    _samples.resize(length);
}

std::vector<int16_t> Waveform::ToPcm16() const {
    std::vector<int16_t> pcm;
    pcm.reserve(_samples.size());
    for (const float sample : _samples) {
        // Clamped before scaling, so that the result fits 16 bits: 1 becomes 32767 and -1 becomes
        // -32767.
        pcm.push_back(static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX)));
    }
    return pcm;
}
