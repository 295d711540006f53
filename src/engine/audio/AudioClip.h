#pragma once

#include <filesystem>
#include <string>

// A sound file that the mixer knows of. Nothing is read until it plays. Clips live as long as their mixer and may be
// held by pointer.
struct AudioClip {
    std::string name;
    std::filesystem::path file;
};
