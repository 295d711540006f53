#pragma once

#include "engine/audio/AudioClip.h"

#include <deque>
#include <map>
#include <memory>
#include <vector>

class AudioOutput;

// The game's clips, `<folder>/<label>/<name>.ogg`, and the way to the loudspeaker that AudioSources play through.
// Without a sound device it is silent and otherwise behaves the same, so tests can ask what would be heard.
class AudioMixer {
public:
    struct OneShot {
        std::string name;
        float volume;  // 0 on a muted source.
    };

    AudioMixer(std::filesystem::path folder, bool silent);
    ~AudioMixer();

    // The clips of a label such as "BGM", sorted by name.
    const std::vector<AudioClip>& Clips(const std::string& label);
    const AudioClip* FindClip(const std::string& label, std::string_view name);

    bool HasDevice() const { return _output != nullptr; }
    // Holds all sound while the game is in the background.
    void SetSuspended(bool suspended);

    // The clip that a source is streaming, paused or not; null for none.
    const AudioClip* Music() const;
    float MusicVolume() const { return _stream.volume; }
    // The latest one-shots, oldest first.
    const std::deque<OneShot>& RecentOneShots() const { return _recentOneShots; }
    void ClearRecentOneShots() { _recentOneShots.clear(); }

private:
    friend class AudioSource;

    struct Stream {
        int source = 0;
        const AudioClip* clip = nullptr;
        float volume = 0;
        bool paused = false;
    };

    void PlayStream(int source, const AudioClip& clip, bool loop, float volume);
    void PlayOneShot(int source, const AudioClip& clip, float volume);
    void SetVolume(int source, float volume);
    void SetPaused(int source, bool paused);
    void Stop(int source);
    bool IsPlaying(int source) const;

    std::filesystem::path _folder;
    std::map<std::string, std::vector<AudioClip>> _clipsByLabel;
    std::unique_ptr<AudioOutput> _output;
    Stream _stream;
    bool _suspended = false;
    std::deque<OneShot> _recentOneShots;
    int _lastSource = 0;
    std::shared_ptr<AudioMixer*> _self = std::make_shared<AudioMixer*>(this);  // Tells sources when the mixer has gone.
};
