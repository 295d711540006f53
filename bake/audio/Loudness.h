#pragma once

#include "bake/audio/Waveform.h"

// How loud a clip sounds, measured as broadcast loudness is: K-weighted, in LUFS (or dB for the peak).
struct Loudness {
    // The loudest 400 ms, as an effect is heard: one that is shorter counts as if the rest of the 400 ms were silent.
    double loudest = 0;
    // The whole clip, gated so that its quiet stretches do not pull it down: how loud music sounds over time.
    double integrated = 0;
    // The highest level between the samples too, where a player's resampling and filters may reach.
    double truePeakDb = 0;

    // A silent clip measures minus infinity throughout.
    static Loudness Of(const Waveform& sound);
};
