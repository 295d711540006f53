#pragma once

#include <vector>

// What the rule of one kind of badge found.
struct ReddotMatchResult {
    bool isOn = false;
    int amount = 0;                  // Printed on the badge when above 0.
    std::vector<int> targetIndexes;  // A badge bound to an index shows only if that is listed.
};
