#pragma once

#include <cstddef>

class Baker;

// Performs each score `audio/<label>/<name>.abc` (see Score.h) into the clip `audio/<label>/<name>.ogg`. Needs
// abc2midi, fluidsynth, oggenc and the FluidR3 General MIDI sound font; PAIRFAIT_SOUND_FONT may name the font's file.
// Returns how many clips it baked anew.
size_t BakeAudio(Baker& baker);
