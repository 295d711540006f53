#include "engine/core/Random.h"

#include <cmath>
#include <random>

namespace {

std::mt19937_64& Generator() {
    static std::mt19937_64 generator;
    return generator;
}

}  // namespace

void Random::Seed(uint64_t seed) {
    Generator().seed(seed);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // With 64 bits drawn for at most 32, the remainder's bias is too small ever to show.
    const auto count = static_cast<uint64_t>(int64_t{maxExclusive} - min);
    return static_cast<int>(min + static_cast<int64_t>(Bits() % count));
}

float Random::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

float Random::Value() {
    constexpr int FLOAT_BITS = 24;
    return static_cast<float>(Bits() >> (64 - FLOAT_BITS)) / ((1 << FLOAT_BITS) - 1);
}

uint64_t Random::Bits() {
    return Generator()();
}
