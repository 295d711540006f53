/*
 * Decodes a whole Ogg Vorbis clip into interleaved float samples in memory. ReadClip opens the
 * file, checks channels and rate before it reads a sample, then gathers blocks until the stream
 * ends. The decoder's state sits in a guard object, so a throw on the way releases it too.
 */
#include "bake/audio/ClipFile.h"

#include <vorbis/vorbisfile.h>

#include <stdexcept>

namespace {

struct OpenClip {
    OggVorbis_File file{};

    // A file that does not open is closed again by the library.
    explicit OpenClip(const std::filesystem::path& path) {
        if (ov_fopen(path.c_str(), &file) != 0) throw std::runtime_error("cannot decode " + path.string());
    }
    ~OpenClip() { ov_clear(&file); }
    OpenClip(const OpenClip&) = delete;
    OpenClip& operator=(const OpenClip&) = delete;
};

}  // namespace

Waveform ReadClip(const std::filesystem::path& clip) {
    OpenClip open(clip);
    const vorbis_info* info = ov_info(&open.file, -1);
    if (info->channels != static_cast<int>(Waveform::CHANNELS) || info->rate != Waveform::RATE) {
        throw std::runtime_error(clip.string() + " is not stereo at the clips' rate");
    }

    std::vector<float> samples;
    for (;;) {
        float** channels = nullptr;
        int section = 0;
        // The library may give fewer frames than the 4096 asked for, and keeps each channel in its
        // own array.
        const long frames = ov_read_float(&open.file, &channels, 4096, &section);
        if (frames == 0) break;
        if (frames < 0) throw std::runtime_error("cannot decode " + clip.string());
        for (long frame = 0; frame < frames; ++frame) {
            for (size_t channel = 0; channel < Waveform::CHANNELS; ++channel) {
                samples.push_back(channels[channel][frame]);
            }
        }
    }
    return Waveform(std::move(samples));
}
