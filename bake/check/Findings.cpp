/*
 * Keeps findings in the order they were found, without repeats, and can turn them into a single
 * error.
 */
#include "bake/check/Findings.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "bake/Baker.h"

void Findings::Add(std::string_view place, std::string_view problem) {
    std::string finding = fmt::format("{}: {}", place, problem);
    if (std::ranges::find(_all, finding) == _all.end()) _all.push_back(std::move(finding));
}

void Findings::ThrowIfAny() const {
    if (!_all.empty()) throw BakeError(fmt::format("{}", fmt::join(_all, "\n")));
}
