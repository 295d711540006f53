#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

// The game's one source of chance, for the main thread. A seed gives the same sequence on every machine, which the
// standard library's distributions do not promise. Until it is seeded it starts from a fixed state; the platform seeds
// it at start-up.
class Random {
public:
    static void Seed(uint64_t seed);

    // From `min` up to but not including `maxExclusive`. An empty range gives `min`.
    static int Range(int min, int maxExclusive);
    // From `min` to `max`, both included.
    static float Range(float min, float max);
    // From 0 to 1, both included.
    static float Value();
    static uint64_t Bits();

    template <class List>
    static void Shuffle(List& list) {
        for (int count = static_cast<int>(std::size(list)); count > 1; --count)
            std::swap(list[count - 1], list[Range(0, count)]);
    }
};
