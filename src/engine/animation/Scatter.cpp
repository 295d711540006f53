/*
 * Draws repeatable pseudo-random floats from one shared generator; Reset restarts its sequence.
 */
#include "engine/animation/Scatter.h"

#include <random>

namespace {

std::mt19937 generator;

}  // namespace

void Scatter::Reset() {
    generator.seed();
}

float Scatter::Between(float min, float max) {
    // A float holds 24 bits exactly, so the fraction runs from 0 to just under 1.
    return Lerp(min, max, static_cast<float>(generator() >> 8) / (1 << 24));
}
