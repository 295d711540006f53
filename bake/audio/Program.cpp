/*
 * Starts a child program with both its output streams sent into one pipe, gathers the text, then
 * judges how the child ended. A nonzero exit or death by a signal puts the gathered text into the
 * exception's message. The order of closing, reading and waiting in RunProgram matters, as each
 * step could otherwise block for ever.
 */
#include "bake/audio/Program.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace {

std::string ReadToEnd(int descriptor) {
    std::string text;
    char buffer[4096];
    for (ssize_t count; (count = read(descriptor, buffer, sizeof buffer)) != 0;) {
        if (count > 0) {
            text.append(buffer, static_cast<size_t>(count));
        } else if (errno != EINTR) {
            break;
        }
    }
    return text;
}

bool Succeeds(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::string RunProgram(std::vector<std::string> arguments) {
    // These pointers reach into the strings of `arguments`, which must stay unchanged until the
    // spawn.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    // Closed on exec, or another thread's program would hold this pipe open.
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "cannot make a pipe");
    const auto [readEnd, writeEnd] = ends;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The copies that dup2 makes lose close-on-exec, so the child keeps them while the pipe's own
    // ends close.
    posix_spawn_file_actions_adddup2(&actions, writeEnd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, writeEnd, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this end stays open, the read below cannot see the end of the pipe.
    close(writeEnd);
    std::string output = ReadToEnd(readEnd);
    close(readEnd);

    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + arguments[0]);
    // Waiting comes after reading, because a child that has filled the pipe blocks until it is
    // emptied.
    if (!Succeeds(child)) throw std::runtime_error(fmt::format("{} failed:\n{}", arguments[0], output));
    return output;
}
