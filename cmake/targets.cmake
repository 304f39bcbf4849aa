# What all of our code is compiled with, and the one precompiled header that it shares.
add_library(nerilo_common INTERFACE)
target_include_directories(nerilo_common INTERFACE src ${CMAKE_BINARY_DIR}/generated-include)
target_compile_definitions(nerilo_common INTERFACE GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT)
target_link_libraries(nerilo_common INTERFACE fmt::fmt spdlog::spdlog)

set(NERILO_PRECOMPILED_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <list> <map>
    <memory> <numeric> <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <typeindex> <unordered_map>
    <unordered_set> <utility> <variant> <vector>
    <boost/describe.hpp> <boost/mp11.hpp> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(nerilo_precompile target)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${target} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
    target_link_libraries(${target} PRIVATE nerilo_common)
    target_precompile_headers(${target} PRIVATE ${NERILO_PRECOMPILED_HEADERS} ${ARGN})
endfunction()
nerilo_precompile(nerilo_pch)

function(nerilo_find_sources result)
    set(sources)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# nerilo_layer(NAME FOLDERS folder... [USES library...]): a library of src/ on top of the layers declared before it.
function(nerilo_layer name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;USES" ${ARGN})
    list(TRANSFORM ARG_FOLDERS PREPEND src/)
    nerilo_find_sources(sources ${ARG_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(nerilo_${name} STATIC ${sources})
    target_link_libraries(nerilo_${name} PUBLIC nerilo_common generated_maps PRIVATE ${ARG_USES})
    target_precompile_headers(nerilo_${name} REUSE_FROM nerilo_pch)

    set(NERILO_LAYERS ${NERILO_LAYERS} ${name})
    set(NERILO_LAYERS ${NERILO_LAYERS} PARENT_SCOPE)
    list(TRANSFORM NERILO_LAYERS PREPEND nerilo_)
    set(NERILO_LIBRARIES_${name} ${NERILO_LAYERS} PARENT_SCOPE)
endfunction()

# nerilo_program(NAME LAYER layer [FOLDERS folder...] [SOURCES file...] [USES library...] [PCH target])
function(nerilo_program name)
    cmake_parse_arguments(ARG "" "LAYER;PCH" "FOLDERS;SOURCES;USES" ${ARGN})
    if(NOT ARG_PCH)
        set(ARG_PCH nerilo_pch)
    endif()
    nerilo_find_sources(sources ${ARG_FOLDERS})
    add_executable(${name} ${sources} ${ARG_SOURCES})
    # Whole archives, because a component that only a template names has no other reference.
    list(JOIN NERILO_LIBRARIES_${ARG_LAYER} , layers)
    target_link_libraries(${name} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${layers}>" ${ARG_USES})
    target_include_directories(${name} PRIVATE tools)
    target_precompile_headers(${name} REUSE_FROM ${ARG_PCH})
    add_dependencies(${name} content)
endfunction()
