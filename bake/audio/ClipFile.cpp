#include "bake/audio/ClipFile.h"

#include <vorbis/vorbisfile.h>

#include <memory>
#include <stdexcept>

namespace {

struct Closer {
    void operator()(OggVorbis_File* file) const {
        ov_clear(file);
        delete file;
    }
};

}  // namespace

Waveform ReadClip(const std::filesystem::path& clip) {
    std::unique_ptr<OggVorbis_File, Closer> file(new OggVorbis_File);
    if (ov_fopen(clip.c_str(), file.get()) != 0) {
        delete file.release();
        throw std::runtime_error("cannot decode " + clip.string());
    }
    const vorbis_info* info = ov_info(file.get(), -1);
    if (info->channels != static_cast<int>(Waveform::CHANNELS) || info->rate != Waveform::RATE) {
        throw std::runtime_error(clip.string() + " is not stereo at the clips' rate");
    }

    std::vector<float> samples;
    for (;;) {
        float** channels = nullptr;
        int section = 0;
        const long frames = ov_read_float(file.get(), &channels, 4096, &section);
        if (frames == 0) break;
        if (frames < 0) throw std::runtime_error("cannot decode " + clip.string());
        for (long frame = 0; frame < frames; ++frame) {
            for (size_t channel = 0; channel < Waveform::CHANNELS; ++channel)
                samples.push_back(channels[channel][frame]);
        }
    }
    return Waveform(std::move(samples));
}
