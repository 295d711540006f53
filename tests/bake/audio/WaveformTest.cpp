#include "bake/audio/Waveform.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

TEST(WaveformTest, TrimKeepsWholeFramesAndInnerRestsHoweverQuietTheSound) {
    Waveform sound({0, 1e-6f, 0, -0.01f, 0, 0, 0.001f, 0, 1e-6f, 0});
    sound.Trim(40);
    EXPECT_THAT(sound.Samples(), ElementsAre(0, -0.01f, 0, 0, 0.001f, 0));
}

TEST(WaveformTest, LevelScalesBothChannelsByTheLargestSwing) {
    Waveform sound({0.01f, -0.02f, 0.005f, 0});
    sound.Level(-20);
    EXPECT_THAT(sound.Samples(), Pointwise(FloatNear(1e-6f), {0.05f, -0.1f, 0.025f, 0.0f}));
}

TEST(WaveformTest, SilenceSurvivesEveryEdit) {
    Waveform sound({0, 0, 0, 0});
    sound.Level(-6);
    EXPECT_THAT(sound.Samples(), testing::Each(0));
    sound.Trim(40);
    sound.Fade(10, 10);
    EXPECT_EQ(sound.Frames(), 0u);
}

TEST(WaveformTest, FoldAddsTheWholeTailToTheStart) {
    Waveform sound({1, -1, 2, -2, 10, -10, 20, -20, 100, -100});
    sound.FoldIntoLoop(2);
    EXPECT_THAT(sound.Samples(), ElementsAre(111, -111, 22, -22));
}
