/*
 * Passes each call on to the mixer under this source's number, with the audible volume where one
 * is needed.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"
#include "engine/platform/Platform.h"

#include <algorithm>

AudioSource::AudioSource() : AudioSource(Platform::Get().GetAudio()) {}

// The counter is raised before it is read, so sources of one mixer get different numbers.
AudioSource::AudioSource(AudioMixer& mixer) : _mixer(mixer._self), _id(++mixer._lastSource) {}

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::Play(const AudioClip& clip, bool loop) {
    if (AudioMixer* mixer = Mixer()) mixer->PlayStream(_id, clip, loop, AudibleVolume());
}

void AudioSource::PlayOneShot(const AudioClip& clip) {
    if (AudioMixer* mixer = Mixer()) mixer->PlayOneShot(_id, clip, AudibleVolume());
}

void AudioSource::Stop() {
    if (AudioMixer* mixer = Mixer()) mixer->Stop(_id);
}

void AudioSource::SetPaused(bool paused) {
    if (AudioMixer* mixer = Mixer()) mixer->SetPaused(_id, paused);
}

bool AudioSource::IsPlaying() const {
    const AudioMixer* mixer = Mixer();
    return mixer && mixer->IsPlaying(_id);
}

void AudioSource::SetVolume(float volume) {
    // NaN fails the comparison and so becomes 0, as negative values do.
    _volume = volume > 0 ? std::min(volume, 1.0f) : 0;
    if (AudioMixer* mixer = Mixer()) mixer->SetVolume(_id, AudibleVolume());
}

void AudioSource::SetMuted(bool muted) {
    _muted = muted;
    // Stores the same volume again only to send the mixer the new audible one.
    SetVolume(_volume);
}

AudioMixer* AudioSource::Mixer() const {
    // The lock covers just the cell with the mixer's address; the returned pointer keeps nothing
    // alive.
    const auto mixer = _mixer.lock();
    return mixer ? *mixer : nullptr;
}
