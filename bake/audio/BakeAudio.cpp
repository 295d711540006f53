#include "bake/audio/BakeAudio.h"

#include <fmt/format.h>

#include <bit>
#include <cstdlib>
#include <fstream>
#include <regex>

#include "bake/Baker.h"
#include "bake/audio/Program.h"
#include "bake/audio/Score.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* FOLDER = "audio";
constexpr const char* RECIPE = "audio 2";

// The scores' voices are balanced for this font.
fs::path FindSoundFont() {
    if (const char* chosen = std::getenv("PAIRFAIT_SOUND_FONT")) {
        if (!fs::is_regular_file(chosen)) throw BakeError(fmt::format("PAIRFAIT_SOUND_FONT: no file {}", chosen));
        return fs::absolute(chosen);
    }
    for (const char* folder : {"/usr/share/sounds/sf2", "/usr/share/soundfonts", "/usr/local/share/soundfonts"}) {
        if (const fs::path font = fs::path(folder) / "FluidR3_GM.sf2"; fs::exists(font)) return font;
    }
    throw BakeError("FluidR3_GM.sf2 not found: install fluid-soundfont-gm, or set PAIRFAIT_SOUND_FONT to the file");
}

// A file that is handed from one program to the next, and deleted afterwards.
struct ScratchFile {
    fs::path path;

    ~ScratchFile() {
        std::error_code ignored;
        fs::remove(path, ignored);
    }
};

// abc2midi reports success whatever it finds, and calls a bar of the wrong length a mere warning, although that puts
// the voices out of step. So any complaint is a mistake.
void WriteMidi(const fs::path& source, const std::string& place, const fs::path& midi) {
    static const std::regex COMPLAINT(R"((?:^|\n)(?:Error|Warning)(?: in line-char (\d+)-\d+)? *:? *(.*))");
    const std::string output = RunProgram({"abc2midi", source, "-o", midi});
    if (std::smatch match; std::regex_search(output, match, COMPLAINT)) {
        throw BakeError(fmt::format("{}{}{}: {}", place, match[1].matched ? ":" : "", match.str(1), match.str(2)));
    }
    if (!fs::exists(midi)) throw BakeError(place + ": holds no tune");
}

Waveform Perform(const fs::path& midi, const fs::path& font, const fs::path& raw) {
    // The empty command file keeps the user's own settings out; loading samples on demand saves reading the whole font.
    // clang-format off
    RunProgram({"fluidsynth", "-n", "-i", "-q", "-f", "/dev/null",
                "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0", "-o", "synth.chorus.active=0",
                "-r", std::to_string(Waveform::RATE), "-T", "raw", "-O", "float", "-E", "cpu", "-F", raw, font, midi});
    // clang-format on
    std::vector<float> samples(fs::file_size(raw) / sizeof(float));
    std::ifstream file(raw, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * sizeof(float))) {
        throw std::runtime_error("cannot read " + raw.string());
    }
    return Waveform(std::move(samples));
}

void Encode(const Waveform& sound, const fs::path& raw, const fs::path& clip) {
    const std::vector<int16_t> pcm = sound.ToPcm16();
    std::ofstream file(raw, std::ios::binary);
    if (!file.write(reinterpret_cast<const char*>(pcm.data()), std::ssize(pcm) * sizeof(int16_t)).flush()) {
        throw std::runtime_error("cannot write " + raw.string());
    }
    // The stream's serial number is random unless given, and a score should always bake to the same bytes.
    RunProgram({"oggenc", "--quiet", "--quality=5", "--serial=1", "--raw", "--raw-bits=16",
                fmt::format("--raw-chan={}", Waveform::CHANNELS), fmt::format("--raw-rate={}", Waveform::RATE),
                fmt::format("--raw-endianness={:d}", std::endian::native == std::endian::big), "-o", clip, raw});
}

void BakeClip(const fs::path& source, const std::string& place, const fs::path& font, const fs::path& clip) {
    std::ifstream text(source);
    const Score score(text, place);
    const ScratchFile midi{fs::path(clip).replace_extension(".mid")};
    const ScratchFile raw{fs::path(clip).replace_extension(".raw")};
    try {
        WriteMidi(source, place, midi.path);
        Encode(score.Master(Perform(midi.path, font, raw.path)), raw.path, clip);
    } catch (const BakeError&) {
        throw;
    } catch (const std::runtime_error& error) {
        throw BakeError(fmt::format("{}: {}", place, error.what()));
    }
}

}  // namespace

size_t BakeAudio(Baker& baker) {
    const std::vector<fs::path> sources = baker.Sources(FOLDER, ".abc");
    const fs::path font = sources.empty() ? fs::path() : FindSoundFont();

    std::vector<fs::path> products;
    std::vector<fs::path> stale;
    std::vector<std::function<void()>> jobs;
    for (const fs::path& source : sources) {
        const fs::path product = source.lexically_relative(baker.Assets()).replace_extension(".ogg");
        products.push_back(product);
        if (!baker.IsStale(product, {source}, RECIPE + font.filename().string())) continue;
        stale.push_back(product);
        jobs.push_back([&baker, &font, source, product] {
            BakeClip(fs::absolute(source), baker.PlaceOf(source), font, fs::absolute(baker.Out() / product));
        });
    }

    baker.RemoveOthers(FOLDER, products);
    Baker::RunInParallel(jobs);
    for (const fs::path& product : stale) baker.MarkFresh(product);
    return stale.size();
}
