/*
 * Turns dotted numbers into a Version and back, with -1 standing for a part that is not there.
 */
#include "engine/core/Version.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <array>

std::optional<Version> Version::Parse(std::string_view text) {
    const auto pieces = Split(text, '.');
    std::array parts = {-1, -1, -1, -1};
    if (pieces.size() < 2 || pieces.size() > parts.size()) return std::nullopt;
    for (size_t i = 0; i < pieces.size(); ++i) {
        // What is no number becomes -1 and is refused along with negatives: "1.x" gives nothing,
        // while "1.2" gives {1, 2, -1, -1}.
        parts[i] = ParseInt(pieces[i]).value_or(-1);
        if (parts[i] < 0) return std::nullopt;
    }
    return Version{parts[0], parts[1], parts[2], parts[3]};
}

std::string Version::ToString() const {
    std::string text = fmt::format("{}.{}", major, minor);
    for (int part : {build, revision}) {
        if (part >= 0) text += fmt::format(".{}", part);
    }
    return text;
}
