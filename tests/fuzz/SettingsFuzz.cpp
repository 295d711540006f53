// The settings file that a player may edit by hand. It reads, with finite numbers, or it says what is wrong in a
// std::runtime_error.

#include <cmath>

#include "app/Settings.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const Settings settings = Settings::Parse(Fuzz::Text(data, size));
        Fuzz::Require(std::isfinite(settings.simulatorMergeSpeed), "a speed is a finite number");
    } catch (const std::runtime_error&) {
    }
    return 0;
}
