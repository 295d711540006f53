#pragma once

#include <filesystem>

#include "bake/audio/Waveform.h"

// Decodes a baked clip, as the game will play it. Throws std::runtime_error if it is not a stereo Ogg Vorbis file at
// the clips' rate.
Waveform ReadClip(const std::filesystem::path& clip);
