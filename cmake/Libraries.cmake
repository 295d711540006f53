find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer pangocairo libcurl libzip libcrypto)
pkg_check_modules(SDL REQUIRED sdl2)
pkg_check_modules(BAKING REQUIRED IMPORTED_TARGET librsvg-2.0 pangocairo libebur128 vorbisfile)

add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE fmt::fmt nlohmann_json::nlohmann_json pugixml::pugixml Threads::Threads)

# Every target shares one precompiled header, so all must agree on their compiler options: take only the include
# folders and the libraries from pkg-config.
add_library(platform_libraries INTERFACE)
target_include_directories(platform_libraries SYSTEM INTERFACE ${PLATFORM_INCLUDE_DIRS})
target_link_libraries(platform_libraries INTERFACE ${PLATFORM_LINK_LIBRARIES})

add_library(bare_sdl INTERFACE)
target_include_directories(bare_sdl SYSTEM INTERFACE ${SDL_INCLUDE_DIRS})
target_link_libraries(bare_sdl INTERFACE ${SDL_LINK_LIBRARIES})

add_library(baking_libraries INTERFACE)
target_include_directories(baking_libraries SYSTEM INTERFACE ${BAKING_INCLUDE_DIRS})
target_link_libraries(baking_libraries INTERFACE ${BAKING_LINK_LIBRARIES})

add_library(precompiled OBJECT cmake/Precompiled.cpp)
target_link_libraries(precompiled PRIVATE common_libraries)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <any> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional>
    <ranges> <set> <span> <string> <string_view> <unordered_map> <unordered_set> <variant> <vector> <fmt/format.h>)

# GoogleTest is the heaviest part of every test file, so the tests' header has it too.
add_library(precompiled_tests OBJECT cmake/Precompiled.cpp)
target_link_libraries(precompiled_tests PRIVATE common_libraries GTest::gmock)
get_target_property(standard_headers precompiled PRECOMPILE_HEADERS)
target_precompile_headers(precompiled_tests PRIVATE ${standard_headers} <gmock/gmock.h> <gtest/gtest.h>)

# The tests' own https server.
pkg_check_modules(TEST_TLS REQUIRED libssl)
