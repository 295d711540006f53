#pragma once

#include <string>
#include <vector>

// Runs a program from the search path, without a shell, and returns all that it printed on either stream. Throws
// std::runtime_error if it cannot be started or fails. Several threads may call this at once.
std::string RunProgram(std::vector<std::string> arguments);
