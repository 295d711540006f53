/*
 * Runs the mixer first without an output device, then with SDL's disk driver, which writes the
 * sound to a file. In the first case the mixer's own records show what would be heard; in the
 * second, the last sample in the file is compared with the sum of the playing clips. The driver is
 * chosen through environment variables, so they are set before the mixer is built.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioSource.h"
#include "tests/engine/support/Eventually.h"
#include "tests/engine/support/LogCapture.h"
#include "tests/engine/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

// A WAV file whose every sample is `level`. The mixer goes by a file's content, whatever its name.
std::string SteadyTone(int16_t level, uint32_t frames) {
    std::string bytes;
    // Appends each value at its own size, so the header's two-byte fields need `int16_t` while the
    // plain ints fill four bytes.
    const auto put = [&](auto... values) {
        (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    };
    bytes += "RIFF";
    put(36 + frames * 4);
    bytes += "WAVEfmt ";
    put(16, int16_t{1}, int16_t{2}, 44100, 44100 * 4, int16_t{4}, int16_t{16});
    bytes += "data";
    put(frames * 4);
    for (uint32_t frame = 0; frame < frames; ++frame) put(level, level);
    return bytes;
}

TEST(AudioMixer, WithoutADeviceRemembersWhatWouldBeHeard) {
    const TemporaryFolder folder;
    for (const char* name : {"BGM/lobby.ogg", "SFX/tap.ogg", "SFX/notes.txt"}) folder.Write(name, "");
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto mixer = std::make_unique<AudioMixer>(folder.Path(), false);
    EXPECT_FALSE(mixer->HasDevice());
    ASSERT_EQ(mixer->Clips("SFX").size(), 1u);
    EXPECT_EQ(mixer->FindClip("SFX", "lobby"), nullptr);

    AudioSource music(*mixer), effects(*mixer);
    music.Play(mixer->Clips("BGM").at(0), true);
    music.SetVolume(0.5f);
    effects.SetMuted(true);
    effects.PlayOneShot(mixer->Clips("SFX").at(0));
    // Stopping the source leaves its one-shot in the mixer's record, which is read below.
    effects.Stop();
    ASSERT_TRUE(music.IsPlaying());
    EXPECT_EQ(mixer->Music()->name, "lobby");
    EXPECT_EQ(mixer->MusicVolume(), 0.5f);
    EXPECT_EQ(mixer->RecentOneShots().at(0).name, "tap");
    EXPECT_EQ(mixer->RecentOneShots().at(0).volume, 0);

    // The sources outlive the mixer here and must still answer `IsPlaying`.
    mixer.reset();
    EXPECT_FALSE(music.IsPlaying());
}

TEST(AudioMixer, MixesLoopsAndOneShotsAtTheirSourcesVolumes) {
    const TemporaryFolder folder;
    folder.Write("BGM/loop.ogg", SteadyTone(1000, 3000));
    // Twenty seconds of sound keep both one-shots going while the levels are checked.
    folder.Write("SFX/long.ogg", SteadyTone(200, 44100 * 20));
    folder.Write("SFX/broken.ogg", "junk");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (folder / "heard.raw").c_str(), 1);
    const auto hears = [&](int16_t level) {
        return Eventually([&] {
            const std::string heard = Files::Read(folder / "heard.raw").value_or("");
            return heard.ends_with(std::string_view(reinterpret_cast<const char*>(&level), sizeof level));
        });
    };
    AudioMixer mixer(folder.Path(), false);
    ASSERT_TRUE(mixer.HasDevice());

    AudioSource music(mixer);
    music.Play(*mixer.FindClip("BGM", "loop"), true);
    EXPECT_TRUE(hears(1000));
    {
        AudioSource effects(mixer);
        effects.PlayOneShot(*mixer.FindClip("SFX", "long"));
        effects.PlayOneShot(*mixer.FindClip("SFX", "long"));
        EXPECT_TRUE(effects.IsPlaying());
        // The loop gives 1000 and the two shots 200 each. Halving the volume reaches shots already
        // playing, so the sum falls to 1000 + 100 + 100.
        EXPECT_TRUE(hears(1400));
        effects.SetVolume(0.5f);
        EXPECT_TRUE(hears(1200));
        music.SetMuted(true);
        EXPECT_TRUE(hears(200));
        music.SetMuted(false);
    }
    // Leaving the block destroyed `effects`, which cut off its unfinished shots.
    EXPECT_TRUE(hears(1000));
    mixer.SetSuspended(true);
    EXPECT_TRUE(hears(0));
    mixer.SetSuspended(false);
    EXPECT_TRUE(hears(1000));

    const LogCapture log;
    for (int i = 0; i < 2; ++i) music.PlayOneShot(*mixer.FindClip("SFX", "broken"));
    // The same broken clip is played twice but reported once.
    EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace
