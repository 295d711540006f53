/*
 * These tests run a score's text and a synthetic performance through mastering and measure the
 * clip that comes back. Tone builds performances whose onset, level and decay are known, so
 * length, loudness and fade can be checked against numbers. Master parses the text under the name
 * tune.abc, and mistakes in either the score or the performance surface as a BakeError that begins
 * with that name.
 */
#include "bake/audio/Score.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <sstream>

#include "bake/Baker.h"
#include "bake/audio/Loudness.h"

namespace {

// Half a second of silence, `seconds` of a 1 kHz tone that starts at -30 dB and falls by `fallDbPerSecond`, then three
// more seconds of silence.
Waveform Tone(double seconds, double fallDbPerSecond) {
    // The vector starts out filled with zeros, which is the half second of silence in front of the
    // tone.
    std::vector<float> samples(Waveform::FramesIn(0.5) * Waveform::CHANNELS);
    for (size_t frame = 0; frame < Waveform::FramesIn(seconds); ++frame) {
        const double time = static_cast<double>(frame) / Waveform::RATE;
        const double level = std::pow(10, (-30 - fallDbPerSecond * time) / 20);
        samples.insert(samples.end(), Waveform::CHANNELS,
                       static_cast<float>(level * std::sin(2 * std::numbers::pi * 1000 * time)));
    }
    // resize appends zeros, two samples to a frame, so the tone ends in real silence and not at
    // the end of the data.
    samples.resize(samples.size() + Waveform::FramesIn(3) * Waveform::CHANNELS);
    return Waveform(std::move(samples));
}

// A note of 0.1 s, a rest of 0.15 s, and the same note again: in an effect of 0.3 s, its fade starts in the rest.
Waveform NoteAfterARest() {
    // The note lies between 0.5 s and 0.6 s of this performance, with silence around it.
    const std::vector<float> note = Tone(0.1, 60).Samples();
    // Cutting at 0.75 s keeps the lead-in, the note and 0.15 s of rest. The second copy is taken
    // from 0.5 s on, without its lead-in, so its note strikes 0.25 s after the first one, still
    // inside an effect of 0.3 s.
    std::vector<float> samples(note.begin(), note.begin() + Waveform::FramesIn(0.75) * Waveform::CHANNELS);
    samples.insert(samples.end(), note.begin() + Waveform::FramesIn(0.5) * Waveform::CHANNELS, note.end());
    return Waveform(std::move(samples));
}

Waveform Master(const std::string& score, const Waveform& performance) {
    std::istringstream text(score);
    return Score(text, "tune.abc").Master(performance);
}

}  // namespace

TEST(ScoreTest, AnEffectStartsAtOnceEndsInTimeWithoutAClickAndMeetsItsTarget) {
    // At 60 dB per second the tone has dropped by 15 dB when the effect ends after 0.25 s.
    const Waveform clip = Master("%%bake loudness routine -20\n%%bake length 0.25", Tone(1, 60));
    EXPECT_EQ(clip.Frames(), Waveform::FramesIn(0.25));
    // The window covers 2 ms to 4 ms. Had the performance's silent lead-in been kept, it would
    // measure minus infinity.
    EXPECT_GT(clip.RmsDb(Waveform::FramesIn(0.002), Waveform::FramesIn(0.002)), -30);
    EXPECT_EQ(clip.Samples().front(), 0);
    EXPECT_EQ(clip.Samples().back(), 0);
    EXPECT_NEAR(Loudness::Of(clip).loudest, -20, 0.1);
}

TEST(ScoreTest, MusicIsCutOnTheBeatAndLevelledAsAWhole) {
    const Waveform clip = Master("Q:1/4=120\n%%bake loudness music -18\n%%bake loop 8", Tone(4.5, 0));
    // Eight beats at 120 per minute last 4 s, while the performance sounds until 5 s, counted with
    // its lead-in.
    EXPECT_EQ(clip.Frames(), Waveform::FramesIn(4));
    EXPECT_NEAR(Loudness::Of(clip).integrated, -18, 0.1);
}

TEST(ScoreTest, MistakesAreReportedWithTheirPlace) {
    // A wrong line is reported with its number, while a lack or a conflict in the whole score, or
    // in how the performance fits it, names the file alone. The times in the messages include the
    // half second of lead-in but not the silence at the end: a tone of 2 s plays for 2.5 s.
    const struct {
        const char* score;
        Waveform performance;
        const char* message;
    } cases[] = {
        {"X:1\n%%bake loudness routine 3", Tone(1, 60), "tune.abc:2: expected"},
        {"%%bake loudness -20", Tone(1, 60), "tune.abc:1: expected"},
        {"%%bake lenght 1", Tone(1, 60), "tune.abc:1: expected"},
        {"%%bake length 1", Tone(1, 60), "tune.abc: needs a '%%bake loudness'"},
        {"%%bake loudness routine -20", Tone(1, 60), "tune.abc: needs either"},
        {"%%bake loudness music -20\n%%bake loop 8", Tone(4, 0), "tune.abc: a loop needs a tempo"},
        {"%%bake loudness routine -20\n%%bake length 1", Tone(0, 0), "tune.abc: makes no sound"},
        {"Q:1/4=120\n%%bake loudness music -20\n%%bake loop 8", Tone(2, 0), "tune.abc: plays for 2.5 s"},
        {"Q:1/4=120\n%%bake loudness music -20\n%%bake loop 8", Tone(6, 0), "tune.abc: plays for 6.5 s"},
        // Cut while it still sounds at full strength, or struck again once its fade has begun, it would sound chopped.
        {"%%bake loudness routine -20\n%%bake length 0.25", Tone(1, 0), "tune.abc: is only"},
        {"%%bake loudness routine -20\n%%bake length 0.3", NoteAfterARest(), "tune.abc: is only"},
        {"%%bake loudness jingle -0.1\n%%bake length 0.25", Tone(1, 60), "tune.abc: would peak at"},
    };
    // Only the start of each message is compared, so the wording after it can change freely.
    for (const auto& each : cases) {
        EXPECT_THAT([&] { Master(each.score, each.performance); },
                    testing::ThrowsMessage<BakeError>(testing::StartsWith(each.message)));
    }
}
