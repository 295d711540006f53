include(GoogleTest)

# Each test runs in a process of its own, so the game's singletons start fresh every time.
function(add_tests name)
    add_program(${name} ${ARGN} GTest::gmock GTest::gtest_main)
    set_property(TARGET ${name} PROPERTY PRECOMPILE_HEADERS_REUSE_FROM precompiled_tests)
    add_dependencies(${name} precompiled_tests)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 300)
endfunction()

sources_under(engine_test_sources tests/engine)
add_tests(engine_tests SOURCES ${engine_test_sources} WHOLE engine LIBRARIES ${TEST_TLS_LINK_LIBRARIES})

sources_under(driver_sources tests/playtest)
list(FILTER driver_sources EXCLUDE REGEX "/tests/playtest/main.cpp$")
add_library(driver STATIC ${driver_sources})
target_include_directories(driver PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(driver PUBLIC game)
target_precompile_headers(driver REUSE_FROM precompiled)
add_program(playtest SOURCES tests/playtest/main.cpp WHOLE driver game tables engine)

sources_under(game_test_sources tests)
list(FILTER game_test_sources EXCLUDE REGEX "/tests/(engine|playtest|fuzz)/")
add_tests(game_tests SOURCES ${game_test_sources} WHOLE driver game tables engine LIBRARIES baking)

# Journeys under long/ run only in CI.
file(GLOB_RECURSE journeys CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests/journeys tests/journeys/*.play)
foreach(journey ${journeys})
    set(script ${PROJECT_SOURCE_DIR}/tests/journeys/${journey})
    add_test(NAME Journey/${journey} COMMAND playtest ${script})
    set_tests_properties(Journey/${journey} PROPERTIES TIMEOUT 1200 COST 100)
    if(journey MATCHES "^long/")
        set_tests_properties(Journey/${journey} PROPERTIES LABELS long)
    endif()
endforeach()

add_test(NAME RealWindow
    COMMAND ${PROJECT_SOURCE_DIR}/tests/window/real_window.sh $<TARGET_FILE:pairfait> $<TARGET_FILE:playtest>)
set_tests_properties(RealWindow PROPERTIES TIMEOUT 900 COST 100 SKIP_RETURN_CODE 77)

add_test(NAME FullDisk COMMAND ${PROJECT_SOURCE_DIR}/tests/full_disk.sh $<TARGET_FILE:playtest>)
set_tests_properties(FullDisk PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77)

add_test(NAME Kills COMMAND ${PROJECT_SOURCE_DIR}/tests/kills.sh $<TARGET_FILE:playtest> 12)
set_tests_properties(Kills PROPERTIES TIMEOUT 600 COST 100 LABELS long)

# The test of the content check damages the game's own CSV, which it finds from the folder of its program.
file(RELATIVE_PATH assets_from_build ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR}/assets)
set_source_files_properties(tests/bake/check/CheckTablesTest.cpp
    PROPERTIES COMPILE_DEFINITIONS ASSETS_FROM_BUILD="${assets_from_build}")
