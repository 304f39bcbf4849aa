# Content: the bake, and the C++ names of resources and labels. Both tools run at every build and decide
# for themselves what is out of date, so a new source needs no new configure.

# The system's interpreter first: it is the one that sees the packaged numpy and PIL.
find_program(NERILO_PYTHON python3 HINTS /usr/bin REQUIRED)
set(bake_tools ${PROJECT_SOURCE_DIR}/tools/bake)

add_custom_target(content ALL
    COMMAND ${NERILO_PYTHON} ${bake_tools}/bake.py ${PROJECT_SOURCE_DIR}/content ${CMAKE_BINARY_DIR}/share/nerilo
    COMMAND ${NERILO_PYTHON} ${bake_tools}/bake.py
            ${PROJECT_SOURCE_DIR}/tests/content ${CMAKE_BINARY_DIR}/share/nerilo-tests
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DVERSION=${PROJECT_VERSION} -DCONFIG=$<CONFIG>
            -DOUTPUT=${CMAKE_BINARY_DIR}/share/nerilo/settings/BuildInfo.json
            -P ${PROJECT_SOURCE_DIR}/cmake/build_info.cmake
    COMMENT "Baking content"
    VERBATIM)
install(DIRECTORY ${CMAKE_BINARY_DIR}/share/nerilo DESTINATION share PATTERN ".*" EXCLUDE)

set(generated_include ${CMAKE_BINARY_DIR}/generated-include)
set(generated ${generated_include}/generated)
add_custom_target(write_maps
    COMMAND ${NERILO_PYTHON} ${bake_tools}/generate_maps.py ${PROJECT_SOURCE_DIR}/content ${generated}
    BYPRODUCTS ${generated}/resource_map.h ${generated}/resource_map.cpp ${generated}/labels_map.h
    COMMENT "Listing resources and labels"
    VERBATIM)

add_library(generated_maps STATIC ${generated}/resource_map.cpp)
target_include_directories(generated_maps PUBLIC ${generated_include})
add_dependencies(generated_maps write_maps)
