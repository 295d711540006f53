/*
 * Small hand-written buffers of interleaved stereo samples pin down the exact result of each
 * waveform edit and measurement.
 */
#include "bake/audio/Waveform.h"

#include <gmock/gmock.h>

#include <cmath>

using testing::ElementsAre;

TEST(WaveformTest, TrimKeepsWholeFramesAndInnerRestsHoweverQuietTheSound) {
    // The limit is relative to the peak: 40 dB below 0.01 is 0.0001, so 0.001 stays and 1e-6 goes.
    Waveform sound({0, 1e-6f, 0, -0.01f, 0, 0, 0.001f, 0, 1e-6f, 0});
    sound.Trim(40);
    EXPECT_THAT(sound.Samples(), ElementsAre(0, -0.01f, 0, 0, 0.001f, 0));
}

TEST(WaveformTest, RmsTakesBothChannelsOfTheFramesAsked) {
    const Waveform sound({0.5f, -0.5f, 0.1f, 0.1f, 0, 0});
    EXPECT_NEAR(sound.RmsDb(0, 1), -6.02f, 0.01f);
    // The mean square is (0.25 + 0.25 + 0.01 + 0.01) / 4 = 0.13.
    EXPECT_NEAR(sound.RmsDb(0, 2), 10 * std::log10(0.13f), 0.01f);
    EXPECT_EQ(sound.RmsDb(2, 5), -INFINITY);
}

TEST(WaveformTest, SilenceSurvivesEveryEdit) {
    Waveform sound({0, 0, 0, 0});
    sound.Amplify(6);
    EXPECT_THAT(sound.Samples(), testing::Each(0));
    sound.Trim(40);
    sound.Fade(10, 10);
    EXPECT_EQ(sound.Frames(), 0u);
}

TEST(WaveformTest, FoldAddsTheWholeTailToTheStart) {
    Waveform sound({1, -1, 2, -2, 10, -10, 20, -20, 100, -100});
    // Frames 2 and 4 both land on frame 0: 1 + 10 + 100 = 111.
    sound.FoldIntoLoop(2);
    EXPECT_THAT(sound.Samples(), ElementsAre(111, -111, 22, -22));
}
