enable_testing()
include(GoogleTest)

nerilo_precompile(nerilo_test_pch <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(nerilo_test_pch PRIVATE GTest::gmock)

nerilo_find_sources(support tests/support)
add_library(test_support OBJECT ${support})
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC nerilo_common GTest::gmock)
target_precompile_headers(test_support REUSE_FROM nerilo_test_pch)

# tests/FOLDER becomes the program FOLDER_tests, linked with the given layer and those below it.
function(nerilo_tests folder layer)
    nerilo_program(${folder}_tests LAYER ${layer} FOLDERS tests/${folder} PCH nerilo_test_pch
                   USES test_support GTest::gmock_main PkgConfig::HTTPLIB PkgConfig::OPENSSL ${ARGN})
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_PREFIX ${folder}.)
endfunction()

nerilo_tests(engine engine PkgConfig::SDL2)
nerilo_tests(platform platform)
nerilo_tests(brevanto brevanto)
nerilo_tests(core core)
nerilo_tests(records records)
nerilo_tests(services services)
nerilo_tests(logic logic)
nerilo_tests(view presentation)
nerilo_tests(ui presentation)
nerilo_tests(tutorial presentation)
nerilo_tests(debug debug)
nerilo_tests(app app)
add_dependencies(app_tests nerilo)

add_test(NAME brevanto.example COMMAND brevanto_example ${PROJECT_SOURCE_DIR}/examples/brevanto/content)
set_tests_properties(brevanto.example PROPERTIES
    PASS_REGULAR_EXPRESSION "Item: Rice Amount: 3.*Purchase coins is succeeded" FAIL_REGULAR_EXPRESSION "Sanitizer")

# Each script is a test. One named long_* runs in the release build only.
file(GLOB scenarios CONFIGURE_DEPENDS tests/scenarios/*.play)
foreach(scenario IN LISTS scenarios)
    get_filename_component(name ${scenario} NAME_WE)
    add_test(NAME scenario.${name} COMMAND playtest ${scenario})
    # Scenarios read English texts, whatever the machine speaks.
    set_tests_properties(scenario.${name} PROPERTIES ENVIRONMENT LANGUAGE=en)
    if(name MATCHES "^long_")
        set_tests_properties(scenario.${name} PROPERTIES LABELS long)
    endif()
endforeach()
foreach(seed 2 3 4)
    add_test(NAME scenario.tutorial_monkey.${seed}
             COMMAND playtest --seed ${seed} ${PROJECT_SOURCE_DIR}/tests/scenarios/tutorial_monkey.play)
endforeach()

file(GLOB benchmarks CONFIGURE_DEPENDS bench/*_bench.cpp)
nerilo_program(benchmarks LAYER logic SOURCES ${benchmarks} tests/logic/headless_level.cpp
               USES benchmark::benchmark_main)
target_include_directories(benchmarks PRIVATE tests)

add_executable(bare_window bench/goals/bare_window.cpp)
target_link_libraries(bare_window PRIVATE PkgConfig::SDL2 PkgConfig::GLES)

add_test(NAME bake COMMAND ${NERILO_PYTHON} ${PROJECT_SOURCE_DIR}/tests/bake/test_bake.py)
add_test(NAME models COMMAND ${NERILO_PYTHON} ${PROJECT_SOURCE_DIR}/tests/bake/test_models.py)

include(cmake/stress.cmake)
