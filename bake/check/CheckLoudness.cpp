/*
 * Compares the baked clips with what their scores ask for. Parallel jobs first read each score,
 * decode its clip and measure it, storing the results by the source's index. A single-threaded
 * pass then compares classes and levels and adds the findings, which keeps them in source order
 * and needs no lock. The measured levels go back to the caller, and LoudnessTable can lay them out
 * as text.
 */
#include "bake/check/CheckLoudness.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <map>

#include "bake/Baker.h"
#include "bake/audio/ClipFile.h"
#include "bake/audio/Score.h"
#include "bake/check/Findings.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* FOLDER = "audio";
// A clip this close to its class's target sounds as loud as the rest of its class.
constexpr double MAX_MISS_LU = 1.5;
// Looser than the ceiling of -1 dB that a score is levelled under, since encoding may raise the
// peak a little.
constexpr double MAX_TRUE_PEAK_DB = 0;

}  // namespace

std::vector<ClipLevel> CheckLoudness(const Baker& baker, Findings& findings) {
    const std::vector<fs::path> sources = baker.Sources(FOLDER, ".abc");
    // Sized before the jobs start: each job writes just its own index, and the elements must not
    // move meanwhile.
    std::vector<ClipLevel> levels(sources.size());
    std::vector<std::function<void()>> jobs;
    std::vector<std::string> failures(sources.size());
    std::vector<std::string> targetPlaces(sources.size());
    for (size_t i = 0; i < sources.size(); ++i) {
        jobs.push_back([&, i] {
            const fs::path& source = sources[i];
            std::ifstream text(source);
            // Outside the try block, so a score that cannot be parsed throws out of the job and
            // does not become a finding.
            const Score score(text, baker.PlaceOf(source));
            targetPlaces[i] = fmt::format("{}:{}", baker.PlaceOf(source), score.LoudnessLine());
            const fs::path name = source.lexically_relative(baker.Assets() / FOLDER).replace_extension();
            levels[i] = {name.generic_string(), score.Kind(), score.TargetLufs(), score.IsMusic(), {}};
            try {
                // The suffix is appended because replace_extension would cut a name with a dot in
                // it: "a.b" must give "a.b.ogg", not "a.ogg".
                levels[i].measured = Loudness::Of(ReadClip(baker.Out() / FOLDER / name.string().append(".ogg")));
            } catch (const std::runtime_error& error) {
                failures[i] = error.what();
            }
        });
    }
    Baker::RunInParallel(jobs);

    std::map<std::string, const ClipLevel*> firstOfKind;
    for (size_t i = 0; i < sources.size(); ++i) {
        const ClipLevel& clip = levels[i];
        const std::string& place = targetPlaces[i];
        // emplace leaves an existing entry alone, so this is the first clip of the class in source
        // order, and later ones are held against it. The pointers stay valid because `levels` no
        // longer grows.
        const ClipLevel* first = firstOfKind.emplace(clip.kind, &clip).first->second;
        if (first->targetLufs != clip.targetLufs || first->music != clip.music) {
            findings.Add(place, fmt::format("the class {} is {} LUFS {} in {}", clip.kind, first->targetLufs,
                                            first->music ? "of music" : "of effects", first->name));
        }
        // Without a decoded clip `measured` holds just its defaults, so the level checks are
        // skipped. The class check above needs the score alone.
        if (!failures[i].empty()) {
            findings.Add(baker.PlaceOf(sources[i]), failures[i]);
            continue;
        }
        // Written as a negation so that a result that is not a number counts as a miss too. For a
        // target of -17, a clip at -15.6 passes and one at -15.4 does not.
        if (!(std::abs(clip.Lufs() - clip.targetLufs) <= MAX_MISS_LU)) {
            findings.Add(place, fmt::format("its clip measures {:.2f} LUFS, but its class {} is {} LUFS", clip.Lufs(),
                                            clip.kind, clip.targetLufs));
        }
        if (clip.measured.truePeakDb >= MAX_TRUE_PEAK_DB) {
            findings.Add(place, fmt::format("its clip peaks at {:+.1f} dB, and clips", clip.measured.truePeakDb));
        }
    }
    return levels;
}

std::string LoudnessTable(const std::vector<ClipLevel>& levels) {
    std::string table = fmt::format("{:<28} {:>6} {:>6}  {:<9} {:>6}\n", "Clip", "LUFS", "Peak", "Class", "Target");
    for (const ClipLevel& clip : levels) {
        // The column widths must match those of the heading above. Music is marked because its
        // figure is the integrated loudness, not the loudest 400 ms.
        table += fmt::format("{:<28} {:>6.1f} {:>+6.1f}  {:<9} {:>6.1f}{}\n", clip.name, clip.Lufs(),
                             clip.measured.truePeakDb, clip.kind, clip.targetLufs, clip.music ? "  (integrated)" : "");
    }
    return table;
}
