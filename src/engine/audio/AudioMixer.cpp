/*
 * Finds clips by label and keeps the book on what sources play, passing it on to an output if
 * there is one. A single stream is shared by all sources: the latest to start one owns it, and
 * requests from others leave it alone. One-shots overlap, and the recent ones are remembered even
 * without a device. Suspension is kept apart from a source's own pause, and either holds the
 * stream.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioOutput.h"
#include "engine/platform/Files.h"

namespace {

constexpr size_t REMEMBERED_ONE_SHOTS = 256;

}  // namespace

AudioMixer::AudioMixer(std::filesystem::path folder, bool silent)
    : _folder(std::move(folder)), _output(silent ? nullptr : AudioOutput::Open()) {}

AudioMixer::~AudioMixer() = default;

const std::vector<AudioClip>& AudioMixer::Clips(const std::string& label) {
    // A label's folder is listed once, even if it proves empty. The vectors do not change after
    // that and map entries stay put, which keeps pointers to clips valid.
    const auto [entry, isNew] = _clipsByLabel.try_emplace(label);
    if (isNew) {
        for (const auto& file : Files::List(_folder / label)) {
            if (file.extension() == ".ogg") entry->second.push_back({file.stem().string(), file});
        }
    }
    return entry->second;
}

const AudioClip* AudioMixer::FindClip(const std::string& label, std::string_view name) {
    for (const AudioClip& clip : Clips(label)) {
        if (clip.name == name) return &clip;
    }
    return nullptr;
}

void AudioMixer::SetSuspended(bool suspended) {
    _suspended = suspended;
    if (!_output) return;
    _output->PauseStream(_suspended || _stream.paused);
    // One-shots are cut off rather than held, so they do not resume afterwards.
    if (suspended) _output->StopAllOneShots();
}

const AudioClip* AudioMixer::Music() const {
    // With a device, a stream that has run out counts as none. Without one nothing can run out, so
    // the clip stays until it is stopped or replaced.
    return !_output || _output->IsStreaming() ? _stream.clip : nullptr;
}

void AudioMixer::PlayStream(int source, const AudioClip& clip, bool loop, float volume) {
    _stream = {source, &clip, volume};
    if (!_output) return;
    _output->PlayStream(clip, loop, volume);
    // A stream started while suspended is held at once and sounds when the suspension ends.
    _output->PauseStream(_suspended);
}

void AudioMixer::PlayOneShot(int source, const AudioClip& clip, float volume) {
    // Dropped altogether while suspended, and not remembered either.
    if (_suspended) return;
    if (_recentOneShots.size() == REMEMBERED_ONE_SHOTS) _recentOneShots.pop_front();
    _recentOneShots.push_back({clip.name, volume});
    if (_output) _output->PlayOneShot(source, clip, volume);
}

void AudioMixer::SetVolume(int source, float volume) {
    if (_output) _output->SetOneShotVolume(source, volume);
    if (_stream.source != source) return;
    _stream.volume = volume;
    if (_output) _output->SetStreamVolume(volume);
}

void AudioMixer::SetPaused(int source, bool paused) {
    if (_stream.source != source) return;
    _stream.paused = paused;
    if (_output) _output->PauseStream(_suspended || paused);
}

void AudioMixer::Stop(int source) {
    if (_output) _output->StopOneShots(source);
    if (_stream.source != source) return;
    _stream = {};
    if (_output) _output->StopStream();
}

bool AudioMixer::IsPlaying(int source) const {
    if (_stream.source == source && !_stream.paused && Music()) return true;
    return _output && _output->HasOneShots(source);
}
