/*
 * Plays one music stream and a fixed set of one-shot channels through SDL_mixer. Open returns null
 * if the audio system or the device fails, so an object exists only with a working device. Streams
 * are loaded anew for each play, whereas one-shots are decoded on first use and kept until the
 * output is destroyed. A table notes which source last used each channel, and calls for one source
 * go through it.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <unordered_map>
#include <utility>

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_FRAMES = 1024;
constexpr int ALL_CHANNELS = -1;

int MixerVolume(float volume) {
    // SDL_mixer counts volume in whole steps up to 128, so 0.5 becomes 64.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

void ReportUnplayable(const AudioClip& clip) {
    Log::Error("Cannot play {}: {}", clip.file.string(), SDL_GetError());
}

// Closes the file itself, because SDL_mixer leaves a damaged one open.
Mix_Chunk* Decode(const AudioClip& clip) {
    SDL_RWops* file = SDL_RWFromFile(clip.file.c_str(), "rb");
    Mix_Chunk* chunk = file ? Mix_LoadWAV_RW(file, SDL_FALSE) : nullptr;
    if (!chunk) ReportUnplayable(clip);
    if (file) SDL_RWclose(file);
    return chunk;
}

}  // namespace

struct AudioOutput::Loaded {
    Mix_Music* stream = nullptr;
    std::unordered_map<const AudioClip*, Mix_Chunk*> oneShots;  // Null for a clip that would not load.
};

std::unique_ptr<AudioOutput> AudioOutput::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("Running without sound: {}", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, BUFFER_FRAMES) != 0) {
        Log::Info("Running without sound: {}", SDL_GetError());
        // Undoes the initialisation above, as no object will exist to do it on destruction.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<AudioOutput>(new AudioOutput);
}

AudioOutput::AudioOutput() : _loaded(std::make_unique<Loaded>()) {
    Mix_AllocateChannels(CHANNELS);
}

AudioOutput::~AudioOutput() {
    // Playback must end before the chunks are freed, since channels read from them, and all of it
    // before the device closes.
    StopStream();
    StopAllOneShots();
    for (const auto& [clip, chunk] : _loaded->oneShots) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::PlayStream(const AudioClip& clip, bool loop, float volume) {
    // Halts and frees the previous stream first, so at most one is loaded.
    StopStream();
    SetStreamVolume(volume);
    // The last argument hands the file over to SDL_mixer, so it is not closed here.
    _loaded->stream = Mix_LoadMUS_RW(SDL_RWFromFile(clip.file.c_str(), "rb"), SDL_TRUE);
    // A loop count of -1 repeats without end, and 1 plays the music once.
    if (!_loaded->stream || Mix_PlayMusic(_loaded->stream, loop ? -1 : 1) != 0) ReportUnplayable(clip);
}

void AudioOutput::SetStreamVolume(float volume) {
    Mix_VolumeMusic(MixerVolume(volume));
}

void AudioOutput::PauseStream(bool paused) {
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void AudioOutput::StopStream() {
    Mix_HaltMusic();
    // The pointer is cleared as it is freed, so stopping twice does not free it twice. Freeing
    // null does nothing.
    Mix_FreeMusic(std::exchange(_loaded->stream, nullptr));
}

bool AudioOutput::IsStreaming() const {
    // Paused music counts as playing here.
    return Mix_PlayingMusic() != 0;
}

void AudioOutput::PlayOneShot(int source, const AudioClip& clip, float volume) {
    // Keyed by the clip's address, so clips must stay where they are. A failed load is kept as
    // null, which means it is reported once and not tried again.
    const auto [entry, isNew] = _loaded->oneShots.try_emplace(&clip);
    if (isNew) entry->second = Decode(clip);
    if (!entry->second) return;

    int channel = Mix_GroupAvailable(ALL_CHANNELS);
    // With all channels busy, the sound that has played longest gives way. The fallback to 0
    // covers the case where none is playing any more by the time of the second call.
    if (channel < 0) channel = std::max(Mix_GroupOldest(ALL_CHANNELS), 0);
    _sourceOfChannel[channel] = source;
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, entry->second, 0);
}

void AudioOutput::SetOneShotVolume(int source, float volume) {
    for (int channel = 0; channel < CHANNELS; ++channel) {
        // May also touch a channel whose sound has finished, without effect on later ones, because
        // PlayOneShot sets the volume before it plays.
        if (_sourceOfChannel[channel] == source) Mix_Volume(channel, MixerVolume(volume));
    }
}

void AudioOutput::StopOneShots(int source) {
    for (int channel = 0; channel < CHANNELS; ++channel) {
        if (_sourceOfChannel[channel] == source) Mix_HaltChannel(channel);
    }
}

void AudioOutput::StopAllOneShots() {
    Mix_HaltChannel(ALL_CHANNELS);
}

bool AudioOutput::HasOneShots(int source) const {
    for (int channel = 0; channel < CHANNELS; ++channel) {
        // The table keeps a source after its sound has ended, so the channel itself must be asked
        // too.
        if (_sourceOfChannel[channel] == source && Mix_Playing(channel)) return true;
    }
    return false;
}
