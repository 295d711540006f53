#pragma once

#include <array>
#include <map>

#include "app/BaseManager.h"
#include "engine/audio/AudioSource.h"

// Plays music and effects by clip name and remembers the player's volumes and mutes. A name that is unknown, or not
// loaded yet, is ignored.
class SoundManager : public BaseManager<SoundManager> {
public:
    void InitSoundManager();

    // Calls back as soon as the clips are there, whichever scene is loaded by then.
    Task<> OnLoaded(Action loadcomplete);

    void PlayBGM(std::string_view bgmName);
    void StopBGM();
    void PlaySFX(std::string_view sfxName);

    bool IsBGMMuted() const { return _isBGMMuted; }
    bool IsSFXMuted() const { return _isSFXMuted; }
    void MuteBGM(bool mute);
    void MuteSFX(bool mute);
    void SetBGMVolume(float volume);
    void SetSFXVolume(float volume);

protected:
    void OnCreate() override;

private:
    using Clips = std::map<std::string, const AudioClip*, std::less<>>;

    static constexpr int MAX_SFX_SOURCES = 3;
    static constexpr float DEFAULT_VOLUME = 0.5f;

    Task<> LoadSounds();
    void ApplyVolumes();

    AudioSource _bgmSource;
    std::array<AudioSource, MAX_SFX_SOURCES> _sfxSources;
    Clips _soundEffects;
    Clips _bgmTracks;
    float _bgmVolume = DEFAULT_VOLUME;
    float _sfxVolume = DEFAULT_VOLUME;
    bool _isBGMMuted = false;
    bool _isSFXMuted = false;
    bool _isLoaded = false;
};
