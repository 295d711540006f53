#pragma once

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/core/Log.h"

// What the harnesses share. A broken guarantee aborts, which the fuzzer keeps as a crash with its input.
namespace Fuzz {

inline void Require(bool holds, const char* guarantee) {
    if (holds) return;
    std::fprintf(stderr, "Broken: %s\n", guarantee);
    std::abort();
}

// The readers warn about every damaged input; at thousands of inputs a second that is only noise.
inline void Quiet() {
    Log::SetSink([](Log::Level, std::string_view) {});
}

// A fresh, empty folder of this process's own under the system's temporary folder (TMPDIR).
inline std::filesystem::path Scratch(std::string_view name) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("pairfait-fuzz-{}-{}", name, getpid());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace Fuzz
