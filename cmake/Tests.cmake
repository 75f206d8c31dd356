enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

# Fixtures come from an archive, so a test links only those that it uses.
file(GLOB_RECURSE support_sources CONFIGURE_DEPENDS tests/support/*.cpp)
add_library(test_support STATIC ${support_sources})
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC GTest::gmock PRIVATE PkgConfig::SERVER)

add_library(pch_tests OBJECT EXCLUDE_FROM_ALL ${CMAKE_BINARY_DIR}/Empty.cpp)
target_link_libraries(pch_tests PRIVATE GTest::gmock)
ottra_precompile(pch_tests <gmock/gmock.h>)
target_precompile_headers(test_support REUSE_FROM pch_tests)

# Makes tests/<folder> the program test_<folder>. Tests run in the repository's root.
function(ottra_test folder)
    ottra_module_sources(sources tests ${folder})
    if(NOT sources)
        return()
    endif()
    string(MAKE_C_IDENTIFIER test_${folder} target)
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE test_support ${ARGN})
    target_precompile_headers(${target} REUSE_FROM pch_tests)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTIES TIMEOUT 900)
endfunction()

set(OTTRA_TEST_LIBRARIES_backend tool_server)
set(OTTRA_TEST_LIBRARIES_social tool_server)
set(OTTRA_TEST_LIBRARIES_analytics tool_server)
set(OTTRA_TEST_LIBRARIES_app tool_server)
set(OTTRA_TEST_LIBRARIES_tools_editor tool_drive)  # Its journey runs the editor through the driver.

foreach(folder IN LISTS OTTRA_MODULES)
    set(floor ${OTTRA_FLOOR_${folder}})
    if(floor EQUAL 5)
        set(floor ${OTTRA_TOP_FLOOR})  # Features are tested inside the running game.
    endif()
    ottra_test(${folder} floor_${floor} ${OTTRA_TEST_LIBRARIES_${folder}})
endforeach()
foreach(folder IN LISTS OTTRA_TOOLS)
    ottra_test(tools/${folder} tool_${folder} ${OTTRA_TEST_LIBRARIES_tools_${folder}})
endforeach()

# ctest starts the tests that took longest last time first. A fresh build folder has no such record, so the journeys
# carry a cost of their own: about the seconds that the long ones take under the sanitizers, and more than any
# unit test for the rest. Otherwise the longest could start last and run on alone.
set(OTTRA_JOURNEY_SECONDS
    PlayTo=80 LevelSpecialCards=60 TimedOffer=40 MuseumEffect=36 Monkey=31 Wheels=19 LessonBoosts=19
    LevelLastChapters=18 LevelChapterTwo=17 Buildings=12 RewardedAd=12)

# A journey is a script for the driver.
file(GLOB journeys CONFIGURE_DEPENDS tests/journeys/*.drive)
foreach(script IN LISTS journeys)
    cmake_path(GET script STEM name)
    set(cost 10)
    foreach(entry IN LISTS OTTRA_JOURNEY_SECONDS)
        if(entry MATCHES "^${name}=([0-9]+)$")
            set(cost ${CMAKE_MATCH_1})
        endif()
    endforeach()
    add_test(NAME Journey.${name} COMMAND ottra-drive ${script} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
    set_tests_properties(Journey.${name} PROPERTIES TIMEOUT 1800 COST ${cost})
endforeach()

# Fifteen of the kills that scripts/kill_test makes 200 of.
add_test(NAME Saves.SurviveKills COMMAND scripts/kill_test 15 WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(Saves.SurviveKills PROPERTIES ENVIRONMENT DRIVE=$<TARGET_FILE:ottra-drive> TIMEOUT 300 COST 30)

# The installed game, run from an empty prefix in a virtual display. The display's GL driver is unloaded before the
# leak check runs, so what it leaves cannot be told from the game's; the headless tests check the game's leaks.
add_test(NAME Install.RunsFromItsPrefix COMMAND scripts/install_test ${CMAKE_BINARY_DIR} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(Install.RunsFromItsPrefix PROPERTIES TIMEOUT 300 ENVIRONMENT ASAN_OPTIONS=detect_leaks=0)

# A fuzz target's test replays the inputs in tests/fuzz/<Name>/ and then tries a fixed series of new ones.
file(GLOB fuzz_sources CONFIGURE_DEPENDS tests/fuzz/*.cpp)
foreach(source IN LISTS fuzz_sources)
    cmake_path(GET source STEM name)
    add_executable(fuzz_${name} ${source})
    target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(fuzz_${name} PRIVATE floor_4)
    set(corpora ${CMAKE_BINARY_DIR}/corpus/${name})
    file(MAKE_DIRECTORY ${corpora})
    if(EXISTS ${CMAKE_SOURCE_DIR}/tests/fuzz/${name})
        list(APPEND corpora ${CMAKE_SOURCE_DIR}/tests/fuzz/${name})
    endif()
    add_test(NAME Fuzz.${name} COMMAND fuzz_${name} -seed=1 -runs=3000 -timeout=60 ${corpora})
    set_tests_properties(Fuzz.${name} PROPERTIES COST 10)  # Declared last, and some take a while.
endforeach()

# Coverage for the fuzzers, in the modules that read outside bytes.
foreach(target ottra_netmessage ottra_level ottra_datacache ottra_conf ottra_profile ottra_backend)
    if(TARGET ${target})
        target_compile_options(${target} PRIVATE -fsanitize-coverage=inline-8bit-counters,pc-table,trace-cmp)
    endif()
endforeach()
