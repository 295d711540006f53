// The settings file that a player may edit by hand. It reads, or it says what is wrong in a std::runtime_error.

#include "app/Settings.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        Settings::Parse(Fuzz::Text(data, size));
    } catch (const std::runtime_error&) {
    }
    return 0;
}
