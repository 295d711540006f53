#pragma once

#include <memory>

struct AudioClip;
class AudioMixer;

// Something that makes sound at one volume: a streamed clip, and any number of overlapping one-shots. The volume also
// governs what is playing already. The mixer has a single stream, so Play takes it from any other source. A source
// falls silent when it is destroyed, and does nothing once its mixer is gone.
class AudioSource {
public:
    // Plays through the platform's mixer.
    AudioSource();
    explicit AudioSource(AudioMixer& mixer);
    ~AudioSource();

    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // Streams the clip from its start.
    void Play(const AudioClip& clip, bool loop);
    void PlayOneShot(const AudioClip& clip);
    // Ends the stream and the one-shots.
    void Stop();
    // Holds the stream; one-shots ring out.
    void SetPaused(bool paused);
    // Without a sound device a one-shot is over at once and a stream never ends by itself.
    bool IsPlaying() const;

    float Volume() const { return _volume; }
    // From 0 to 1.
    void SetVolume(float volume);
    bool IsMuted() const { return _muted; }
    void SetMuted(bool muted);

private:
    AudioMixer* Mixer() const;
    float AudibleVolume() const { return _muted ? 0 : _volume; }

    std::weak_ptr<AudioMixer*> _mixer;
    int _id;
    float _volume = 1;
    bool _muted = false;
};
