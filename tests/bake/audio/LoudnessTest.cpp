#include "bake/audio/Loudness.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace {

// A sine in both channels whose peak is `peakDb`.
Waveform Sine(double hertz, double peakDb, double seconds) {
    std::vector<float> samples;
    const double amplitude = std::pow(10, peakDb / 20);
    for (size_t frame = 0; frame < Waveform::FramesIn(seconds); ++frame) {
        const double phase = 2 * std::numbers::pi * hertz * static_cast<double>(frame) / Waveform::RATE;
        samples.insert(samples.end(), Waveform::CHANNELS, static_cast<float>(amplitude * std::sin(phase)));
    }
    return Waveform(std::move(samples));
}

}  // namespace

// The reference level: a 1 kHz tone at -23 dB in both channels measures -23 LUFS.
TEST(LoudnessTest, TheReferenceToneMeasuresItsLevel) {
    const Loudness measured = Loudness::Of(Sine(1000, -23, 5));
    EXPECT_NEAR(measured.integrated, -23, 0.1);
    EXPECT_NEAR(measured.loudest, -23, 0.1);
    EXPECT_NEAR(measured.truePeakDb, -23, 0.1);
}

TEST(LoudnessTest, AClipShorterThanTheWindowCountsTheRestAsSilence) {
    EXPECT_NEAR(Loudness::Of(Sine(1000, -23, 0.1)).loudest, -23 + 10 * std::log10(0.1 / 0.4), 0.2);
    EXPECT_EQ(Loudness::Of(Waveform(std::vector<float>(1000))).loudest, -INFINITY);
}
