#pragma once

#include <array>
#include <memory>

struct AudioClip;

// The sound device behind the mixer: one stream that is decoded as it plays, and channels for one-shots, which are
// decoded on first use and then kept. A channel remembers the number of the source that it plays for.
class AudioOutput {
public:
    // Null when there is no sound device.
    static std::unique_ptr<AudioOutput> Open();
    ~AudioOutput();

    void PlayStream(const AudioClip& clip, bool loop, float volume);
    void SetStreamVolume(float volume);
    void PauseStream(bool paused);
    void StopStream();
    bool IsStreaming() const;

    // With every channel busy, the oldest one-shot gives way.
    void PlayOneShot(int source, const AudioClip& clip, float volume);
    void SetOneShotVolume(int source, float volume);
    void StopOneShots(int source);
    void StopAllOneShots();
    bool HasOneShots(int source) const;

private:
    static constexpr int CHANNELS = 32;
    struct Loaded;

    AudioOutput();

    std::unique_ptr<Loaded> _loaded;
    std::array<int, CHANNELS> _sourceOfChannel{};
};
