#include "bake/audio/Score.h"

#include <gmock/gmock.h>

#include <sstream>

#include "bake/Baker.h"

namespace {

// Half a second of silence, a steady level for `seconds`, then three more seconds of silence.
Waveform Master(const std::string& score, double seconds) {
    std::vector<float> samples(Waveform::FramesIn(0.5) * Waveform::CHANNELS);
    samples.resize(Waveform::FramesIn(0.5 + seconds) * Waveform::CHANNELS, 0.01f);
    samples.resize(Waveform::FramesIn(3.5 + seconds) * Waveform::CHANNELS);
    std::istringstream text(score);
    return Score(text, "tune.abc").Master(Waveform(samples));
}

}  // namespace

TEST(ScoreTest, AnEffectStartsAtOnceAndEndsInTimeWithoutAClick) {
    const Waveform clip = Master("%%bake peak -20\n%%bake length 0.25", 1);
    EXPECT_EQ(clip.Frames(), Waveform::FramesIn(0.25));
    EXPECT_NEAR(clip.Samples()[Waveform::FramesIn(0.002) * Waveform::CHANNELS], 0.1f, 1e-6f);
    EXPECT_EQ(clip.Samples().front(), 0);
    EXPECT_EQ(clip.Samples().back(), 0);
}

TEST(ScoreTest, MusicIsCutOnTheBeatAndLevelledAfterItsTailIsFoldedIn) {
    const Waveform clip = Master("Q:1/4=120\n%%bake peak -20\n%%bake loop 8", 4.5);
    EXPECT_EQ(clip.Frames(), Waveform::FramesIn(4));
    EXPECT_NEAR(clip.Peak(), 0.1f, 1e-6f);
    EXPECT_EQ(clip.Samples().front(), clip.Samples().back());
}

TEST(ScoreTest, MistakesAreReportedWithTheirPlace) {
    const struct {
        const char* score;
        double seconds;
        const char* message;
    } cases[] = {
        {"X:1\n%%bake peak 3", 1, "tune.abc:2: expected"},
        {"%%bake lenght 1", 1, "tune.abc:1: expected"},
        {"%%bake length 1", 1, "tune.abc: needs a '%%bake peak'"},
        {"%%bake peak -6", 1, "tune.abc: needs either"},
        {"%%bake peak -6\n%%bake loop 8", 4, "tune.abc: a loop needs a tempo"},
        {"%%bake peak -6\n%%bake length 1", 0, "tune.abc: makes no sound"},
        {"Q:1/4=120\n%%bake peak -6\n%%bake loop 8", 2, "tune.abc: plays for 2.5 s"},
        {"Q:1/4=120\n%%bake peak -6\n%%bake loop 8", 6, "tune.abc: plays for 6.5 s"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { Master(each.score, each.seconds); },
                    testing::ThrowsMessage<BakeError>(testing::StartsWith(each.message)));
    }
}
