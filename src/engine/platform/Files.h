#pragma once

#include "engine/core/Outcome.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whole files as strings of bytes. Nothing here throws or logs, and any thread may call it.
namespace Files {

bool Exists(const std::filesystem::path& file);

// Whether a name from outside, joined to a folder, can only mean a file directly in it.
bool IsPlainName(std::string_view name);

// Nothing for a file that is missing or cannot be read, which differs from an empty one.
std::optional<std::string> Read(const std::filesystem::path& file);

// What lies directly in a folder, sorted by name; empty for a missing folder.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder);

Outcome MakeFolders(const std::filesystem::path& folder);

// Deletes a file, or a folder with all that is in it. A missing one counts as deleted.
Outcome Delete(const std::filesystem::path& path);

enum class ReplaceStep { CreateSideFile, Write, SyncFile, KeepOld, Rename, SyncFolder };

struct ReplaceOptions {
    std::filesystem::path keepOldAs;            // Where the file that is replaced lives on, if anywhere.
    std::function<bool(ReplaceStep)> failStep;  // Lets a test stand in for a failing disk.
};

// Writes a file, making its folder if need be. Whenever the process or the power stops, the file holds either all of
// its old bytes or all of the new.
Outcome Replace(const std::filesystem::path& file, std::string_view bytes, const ReplaceOptions& options = {});

// Deletes the side files left by processes that died in Replace. Only safe while nobody else writes `file`.
void DeleteSideFiles(const std::filesystem::path& file);

}  // namespace Files
