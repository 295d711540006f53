#pragma once

#include <string>
#include <string_view>
#include <vector>

// The mistakes that the content checks have found so far. They are gathered so that one build shows an author all of
// them, and every check of the content, whatever it reads, reports here.
class Findings {
public:
    // `place` is a file and, where there is one, a line: "assets/tables/Stage.csv:14".
    void Add(std::string_view place, std::string_view problem);

    const std::vector<std::string>& All() const { return _all; }

    // Throws a BakeError with one finding a line.
    void ThrowIfAny() const;

private:
    std::vector<std::string> _all;
};
