include(GoogleTest)

# Each test runs in a process of its own, so the game's singletons start fresh every time.
function(add_tests name)
    add_program(${name} ${ARGN} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 300)
endfunction()

sources_under(engine_test_sources tests/engine)
add_tests(engine_tests SOURCES ${engine_test_sources} WHOLE engine LIBRARIES)

sources_under(game_test_sources tests)
list(FILTER game_test_sources EXCLUDE REGEX "/tests/(engine/|playtest/main.cpp)")
if(game_test_sources)
    add_tests(game_tests SOURCES ${game_test_sources} WHOLE game tables engine LIBRARIES baking)
endif()

# The test of the content check damages the game's own CSV, which it finds from the folder of its program.
file(RELATIVE_PATH assets_from_build ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR}/assets)
set_source_files_properties(tests/bake/check/CheckTablesTest.cpp
    PROPERTIES COMPILE_DEFINITIONS ASSETS_FROM_BUILD="${assets_from_build}")
