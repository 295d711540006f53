/*
 * Keeps two maps from clip name to clip, one source for music and three for effects.
 * InitSoundManager starts the listing of clips and restores the stored volumes and mutes; until
 * the listing is done, play requests find nothing. Each setter changes its field, has ApplyVolumes
 * pass the result to the sources, and stores the new value.
 */
#include "app/SoundManager.h"

#include "data/DefineUtil.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"

namespace {

constexpr const char* BGM_VOLUME_KEY = "bgmVolumeKey";
constexpr const char* SFX_VOLUME_KEY = "sfxVolumeKey";

Preferences& Store() {
    return Platform::Get().GetPreferences();
}

}  // namespace

void SoundManager::OnCreate() {
    // With an instance already in place, the newcomer removes its own node and touches nothing
    // else.
    if (Inst) return GetNode()->Destroy();
    GetNode()->KeepAcrossScenes();
    ApplyVolumes();
}

void SoundManager::InitSoundManager() {
    LoadSounds();
    // The volumes are read before the mute calls, which apply them.
    _bgmVolume = Store().GetFloat(BGM_VOLUME_KEY, DEFAULT_VOLUME);
    _sfxVolume = Store().GetFloat(SFX_VOLUME_KEY, DEFAULT_VOLUME);
    MuteBGM(Store().GetInt(DefineUtil::PLAYERPREFS_MUTEBGM) == 1);
    MuteSFX(Store().GetInt(DefineUtil::PLAYERPREFS_MUTESFX) == 1);
}

Task<> SoundManager::LoadSounds() {
    co_await NextFrame();
    AudioMixer& mixer = Platform::Get().GetAudio();
    // The maps keep addresses, not copies, so the clips must stay in place as long as they can be
    // played.
    for (const AudioClip& clip : mixer.Clips("SFX")) _soundEffects[clip.name] = &clip;
    for (const AudioClip& clip : mixer.Clips("BGM")) _bgmTracks[clip.name] = &clip;
    // Set last, so that OnLoaded waits for both maps.
    _isLoaded = true;
}

Task<> SoundManager::OnLoaded(Action loadcomplete) {
    co_await Until([this] { return _isLoaded; });
    Invoke(loadcomplete);
}

void SoundManager::PlayBGM(std::string_view bgmName) {
    if (const auto track = _bgmTracks.find(bgmName); track != _bgmTracks.end()) _bgmSource.Play(*track->second, true);
}

void SoundManager::StopBGM() {
    _bgmSource.Stop();
}

void SoundManager::PlaySFX(std::string_view sfxName) {
    const auto effect = _soundEffects.find(sfxName);
    if (effect == _soundEffects.end()) return;
    // Takes the first idle source; when all three are busy, the first one gets the effect.
    const auto idle = std::ranges::find(_sfxSources, false, &AudioSource::IsPlaying);
    (idle == _sfxSources.end() ? _sfxSources.front() : *idle).PlayOneShot(*effect->second);
}

void SoundManager::MuteBGM(bool mute) {
    _isBGMMuted = mute;
    ApplyVolumes();
    Store().SetInt(DefineUtil::PLAYERPREFS_MUTEBGM, mute);
}

void SoundManager::MuteSFX(bool mute) {
    _isSFXMuted = mute;
    ApplyVolumes();
    Store().SetInt(DefineUtil::PLAYERPREFS_MUTESFX, mute);
}

void SoundManager::SetBGMVolume(float volume) {
    _bgmVolume = volume;
    ApplyVolumes();
    Store().SetFloat(BGM_VOLUME_KEY, volume);
}

void SoundManager::SetSFXVolume(float volume) {
    _sfxVolume = volume;
    ApplyVolumes();
    Store().SetFloat(SFX_VOLUME_KEY, volume);
}

void SoundManager::ApplyVolumes() {
    // A mute leaves the stored volume alone: music at 0.5 goes to 0 and returns to 0.5 when
    // unmuted.
    _bgmSource.SetVolume(_isBGMMuted ? 0 : _bgmVolume);
    for (AudioSource& source : _sfxSources) source.SetVolume(_isSFXMuted ? 0 : _sfxVolume);
}
