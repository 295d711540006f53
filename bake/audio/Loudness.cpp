/*
 * Measures a waveform by streaming it through libebur128. The sound goes in by steps of 10 ms, and
 * the 400 ms window is read after each one to catch its loudest position. The integrated loudness
 * and the true peak build up over all the frames fed, so they are read after the last step.
 */
#include "bake/audio/Loudness.h"

#include <ebur128.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

namespace {

// Fine enough that a window's position is within a fortieth of its length.
constexpr size_t STEP_FRAMES = Waveform::RATE / 100;

struct Closer {
    // ebur128_destroy wants the pointer's address, so that it can null it; here that is just the
    // parameter's copy.
    void operator()(ebur128_state* state) const { ebur128_destroy(&state); }
};

}  // namespace

Loudness Loudness::Of(const Waveform& sound) {
    const std::unique_ptr<ebur128_state, Closer> state(
        ebur128_init(Waveform::CHANNELS, Waveform::RATE, EBUR128_MODE_M | EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK));
    if (!state) throw std::runtime_error("cannot start measuring loudness");

    Loudness measured{.loudest = -std::numeric_limits<double>::infinity()};
    const float* samples = sound.Samples().data();
    for (size_t frame = 0; frame < sound.Frames(); frame += STEP_FRAMES) {
        // The last step may be shorter: 1000 frames go in as 441, 441 and 118.
        const size_t frames = std::min(STEP_FRAMES, sound.Frames() - frame);
        double momentary = 0;
        if (ebur128_add_frames_float(state.get(), samples + frame * Waveform::CHANNELS, frames) != EBUR128_SUCCESS ||
            ebur128_loudness_momentary(state.get(), &momentary) != EBUR128_SUCCESS) {
            throw std::runtime_error("cannot measure loudness");
        }
        measured.loudest = std::max(measured.loudest, momentary);
    }

    double peak = 0;
    for (unsigned channel = 0; channel < Waveform::CHANNELS; ++channel) {
        double channelPeak = 0;
        if (ebur128_true_peak(state.get(), channel, &channelPeak) != EBUR128_SUCCESS) {
            throw std::runtime_error("cannot measure the true peak");
        }
        peak = std::max(peak, channelPeak);
    }
    // The library's peak is linear: 0.5 becomes about -6 dB, and 0 becomes minus infinity.
    measured.truePeakDb = 20 * std::log10(peak);
    if (ebur128_loudness_global(state.get(), &measured.integrated) != EBUR128_SUCCESS) {
        throw std::runtime_error("cannot measure loudness");
    }
    return measured;
}
