# Run at every build, with SOURCE, VERSION, CONFIG and OUTPUT: writes the BuildInfo resource. It is content, not code,
# so that a new commit recompiles nothing.

function(ask_git result fallback)
    execute_process(COMMAND git -C ${SOURCE} ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE answer
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(failed)
        set(answer ${fallback})
    endif()
    set(${result} ${answer} PARENT_SCOPE)
endfunction()

ask_git(revision Unknown rev-parse --short HEAD)
ask_git(number 0 rev-list --count HEAD)

string(TIMESTAMP now "%s" UTC)
set(seconds_from_1601_to_1970 11644473600)
math(EXPR file_time "(${now} + ${seconds_from_1601_to_1970}) * 10000000")

file(CONFIGURE OUTPUT ${OUTPUT} @ONLY CONTENT [[{
  "BuildFileTime": @file_time@,
  "BundleIdentifier": "nerilo",
  "BundleVersion": "@VERSION@",
  "SourceCodeVersion": "@revision@",
  "BuildJob": "@CONFIG@",
  "BuildNumber": @number@,
  "BuildDefines": ["BV_PRODUCTION"],
  "MilestoneCodename": "Harbour"
}
]])
