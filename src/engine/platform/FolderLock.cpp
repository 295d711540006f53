/*
 * Holds an exclusive lock on the file "lock" in a data folder while its descriptor stays open.
 */
#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <system_error>

FolderLock::FolderLock(const std::filesystem::path& folder)
    : _file(open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
    if (_file.IsOpen() && flock(_file.Number(), LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    // LOCK_NB makes flock give this error at once instead of waiting for the other process.
    if (error == EWOULDBLOCK) {
        throw std::runtime_error(fmt::format("The game is already running with the data folder {}", folder.string()));
    }
    throw std::system_error(error, std::generic_category(), "Cannot use the data folder " + folder.string());
}
