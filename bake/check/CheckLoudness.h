#pragma once

#include <string>
#include <vector>

#include "bake/audio/Loudness.h"

class Baker;
class Findings;

// A baked clip, measured, beside what its score asks of it.
struct ClipLevel {
    std::string name;  // "SFX/ui_button_click"
    std::string kind;
    float targetLufs = 0;
    bool music = false;
    Loudness measured;

    // The loudness that the target is for: integrated for music, the loudest 400 ms for an effect.
    double Lufs() const { return music ? measured.integrated : measured.loudest; }
};

// Decodes every baked clip and measures it, and reports one that misses its class's target by more than the ear
// forgives, one whose class has another target elsewhere, and one that would clip.
std::vector<ClipLevel> CheckLoudness(const Baker& baker, Findings& findings);

// One line a clip, for the build's log.
std::string LoudnessTable(const std::vector<ClipLevel>& levels);
