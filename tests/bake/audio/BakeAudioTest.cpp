/*
 * Bakes a short score in ABC notation into an Ogg clip and checks when it is baked again, how
 * mistakes are reported and how loud the clip turns out. Bake writes the score and converts it;
 * Check then measures the clips that are on disk, so a score written without a bake is compared
 * with an old clip or with none.
 */
#include "bake/audio/BakeAudio.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

#include "bake/Baker.h"
#include "bake/check/CheckLoudness.h"
#include "bake/check/Findings.h"

namespace fs = std::filesystem;

class BakeAudioTest : public testing::Test {
protected:
    ~BakeAudioTest() override { fs::remove_all(_root); }

    // A marimba, whose notes die away within the effect's length.
    void Write(const std::string& name, const std::string& loudness, const std::string& notes) {
        fs::create_directories(_root / "assets/audio/SFX");
        std::ofstream(_root / "assets/audio/SFX" / name) << "X:1\nM:4/4\nL:1/16\nQ:1/4=120\n%%bake loudness "
                                                         << loudness << "\n%%bake length 1.2\nK:C\n%%MIDI program 12\n"
                                                         << notes << '\n';
    }

    // Returns how many clips were baked, which is 0 when the score is unchanged. The space and the
    // dollar sign in the name would break a path that reaches a shell unquoted.
    size_t Bake(const std::string& notes) {
        Write("a $b.abc", "routine -20", notes);
        Baker baker(_root / "assets", _root / "data");
        return BakeAudio(baker);
    }

    std::vector<std::string> Check() {
        Findings findings;
        const Baker baker(_root / "assets", _root / "data");
        _levels = CheckLoudness(baker, findings);
        return findings.All();
    }

    const fs::path _root = fs::temp_directory_path() / ("BakeAudioTest" + std::to_string(getpid()));
    const fs::path _clip = _root / "data/audio/SFX/a $b.ogg";
    std::vector<ClipLevel> _levels;
};

TEST_F(BakeAudioTest, BakesAScoreAgainOnlyWhenItChanges) {
    EXPECT_EQ(Bake("CEGc z12|"), 1u);
    // The clip must be the only file, with nothing left over from the steps of the conversion.
    EXPECT_EQ(std::distance(fs::directory_iterator(_clip.parent_path()), {}), 1);
    // Emptying the clip marks it: it stays empty if the bake skips it and has a size again once
    // the score is baked anew.
    fs::resize_file(_clip, 0);
    EXPECT_EQ(Bake("CEGc z12|"), 0u);
    EXPECT_EQ(fs::file_size(_clip), 0u);
    Bake("cGEC z12|");
    EXPECT_GT(fs::file_size(_clip), 0u);
}

TEST_F(BakeAudioTest, AShortBarFailsWithItsLine) {
    // A 4/4 bar holds 16 sixteenths. The first bar has 4 notes and a rest of 12, but the second
    // has only 3 + 12 = 15.
    EXPECT_THAT([&] { Bake("CEGc z12|CEG z12|"); },
                testing::ThrowsMessage<BakeError>(testing::StartsWith("assets/audio/SFX/a $b.abc:9: ")));
}

TEST_F(BakeAudioTest, TheCheckMeasuresTheBakedClipAgainstItsClass) {
    Bake("CEGc z12|");
    EXPECT_THAT(Check(), testing::IsEmpty());
    EXPECT_THAT(LoudnessTable(_levels), testing::HasSubstr("SFX/a $b"));
    ASSERT_EQ(_levels.size(), 1u);
    EXPECT_EQ(_levels[0].name, "SFX/a $b");
    EXPECT_EQ(_levels[0].kind, "routine");
    EXPECT_NEAR(_levels[0].Lufs(), -20, 0.5);
    EXPECT_LT(_levels[0].measured.truePeakDb, -1);

    // A score that asks for more than its clip gives, and one that gives its class another target.
    Write("a $b.abc", "routine -16", "CEGc z12|");
    Write("c.abc", "routine -17", "CEGc z12|");
    EXPECT_THAT(Check(), testing::ElementsAre(
                             testing::AllOf(testing::StartsWith("assets/audio/SFX/a $b.abc:5: its clip measures -"),
                                            testing::EndsWith(", but its class routine is -16 LUFS")),
                             "assets/audio/SFX/c.abc:5: the class routine is -16 LUFS of effects in SFX/a $b",
                             "assets/audio/SFX/c.abc: cannot decode " + (_root / "data/audio/SFX/c.ogg").string()));
}
