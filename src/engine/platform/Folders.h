#pragma once

#include <filesystem>
#include <string>

// Where the game's files live. The paths are absolute, so the working directory does not matter.
struct Folders {
    std::filesystem::path data;    // What the player would miss.
    std::filesystem::path cache;   // What can be fetched again.
    std::filesystem::path assets;  // The baked content; read only.

    // Fills in the defaults for an empty `home` or `assets` and makes the two writable folders. Throws
    // std::runtime_error when it cannot.
    static Folders Prepare(std::string appName, const std::filesystem::path& home, const std::filesystem::path& assets);
    static std::filesystem::path OfExecutable();
};
