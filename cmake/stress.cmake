# The short forms of scripts/stress; see docs/robustness.md.

function(nerilo_stress_test name)
    add_test(NAME stress.${name} COMMAND ${NERILO_PYTHON} -B ${PROJECT_SOURCE_DIR}/tests/stress/stress.py
             ${CMAKE_BINARY_DIR}/bin ${ARGN})
endfunction()

if(NERILO_SANITIZE)
    # Only the readers count their branches for libFuzzer, so the fuzzer needs no build of its own.
    file(GLOB_RECURSE readers CONFIGURE_DEPENDS
        src/engine/assets/*.cpp src/engine/scene/template*.cpp src/core/serialization/*.cpp src/core/localization/*.cpp
        src/definitions/*.cpp src/profile/*.cpp src/brevanto/*.cpp src/services/network/*.cpp src/platform/store/*.cpp)
    set_source_files_properties(${readers} PROPERTIES COMPILE_OPTIONS -fsanitize-coverage=inline-8bit-counters,pc-table)

    nerilo_program(fuzz LAYER presentation FOLDERS tests/fuzz USES PkgConfig::HTTPLIB PkgConfig::OPENSSL)
    target_include_directories(fuzz PRIVATE tests)
    target_link_options(fuzz PRIVATE -fsanitize=fuzzer)

    nerilo_stress_test(fuzz fuzz)
    nerilo_stress_test(monkey monkey)
endif()

foreach(suite kills profiles machine repeat)
    nerilo_stress_test(${suite} ${suite})
    set_tests_properties(stress.${suite} PROPERTIES LABELS long)
endforeach()
