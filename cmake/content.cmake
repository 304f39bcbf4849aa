# Content: the bake, and the C++ names of resources and labels. Both tools run at every build and decide
# for themselves what is out of date, so a new source needs no new configure.

# The system's interpreter first: it is the one that sees the packaged numpy and PIL.
find_program(NERILO_PYTHON python3 HINTS /usr/bin REQUIRED)
set(bake_tools ${PROJECT_SOURCE_DIR}/tools/bake)

add_custom_target(content ALL
    COMMAND ${NERILO_PYTHON} ${bake_tools}/bake.py ${PROJECT_SOURCE_DIR}/content ${CMAKE_BINARY_DIR}/share/nerilo
    COMMAND ${NERILO_PYTHON} ${bake_tools}/bake.py
            ${PROJECT_SOURCE_DIR}/tests/content ${CMAKE_BINARY_DIR}/share/nerilo-tests
    COMMENT "Baking content"
    VERBATIM)
install(DIRECTORY ${CMAKE_BINARY_DIR}/share/nerilo DESTINATION share PATTERN ".*" EXCLUDE)
