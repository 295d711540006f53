#pragma once

#include <array>
#include <cstdint>
#include <string>

// A random (version 4) identifier. It serves as a nonce and tells devices apart, so it comes from the system's entropy
// and not from the seedable Random.
class Guid {
public:
    static Guid New();

    // Lower-case hexadecimal digits grouped 8-4-4-4-12.
    std::string ToString() const;
    // The 32 digits alone.
    std::string ToDigits() const;

private:
    std::array<uint8_t, 16> _bytes{};
};
