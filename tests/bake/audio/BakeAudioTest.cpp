#include "bake/audio/BakeAudio.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

#include "bake/Baker.h"

namespace fs = std::filesystem;

class BakeAudioTest : public testing::Test {
protected:
    ~BakeAudioTest() override { fs::remove_all(_root); }

    void Bake(const std::string& notes) {
        fs::create_directories(_root / "assets/audio/SFX");
        std::ofstream(_root / "assets/audio/SFX/a $b.abc")
            << "X:1\nM:4/4\nL:1/4\n%%bake peak -6\n%%bake length 0.2\nK:C\n"
            << notes << '\n';
        Baker baker(_root / "assets", _root / "data");
        BakeAudio(baker);
    }

    const fs::path _root = fs::temp_directory_path() / ("BakeAudioTest" + std::to_string(getpid()));
    const fs::path _clip = _root / "data/audio/SFX/a $b.ogg";
};

TEST_F(BakeAudioTest, BakesAScoreAgainOnlyWhenItChanges) {
    Bake("CEGc|");
    EXPECT_EQ(std::distance(fs::directory_iterator(_clip.parent_path()), {}), 1);
    fs::resize_file(_clip, 0);
    Bake("CEGc|");
    EXPECT_EQ(fs::file_size(_clip), 0u);
    Bake("cGEC|");
    EXPECT_GT(fs::file_size(_clip), 0u);
}

TEST_F(BakeAudioTest, AShortBarFailsWithItsLine) {
    EXPECT_THAT([&] { Bake("CEGc|CEG|CEGc|CEGc|"); },
                testing::ThrowsMessage<BakeError>(testing::StartsWith("assets/audio/SFX/a $b.abc:7: ")));
}
