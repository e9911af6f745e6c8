# Run by the ModelRoots tests as cmake -DBUILD_DIR= -DTARGET= -DHEADER= -DEXPECT=pass|fail -P this
# file: compiles a file that includes HEADER with the flags the build gives TARGET's own files (read
# from compile_commands.json), so the test holds the real tree's roots, not a copy of them.
cmake_minimum_required(VERSION 3.25)
file(STRINGS ${BUILD_DIR}/compile_commands.json commands REGEX "\"command\": .*/${TARGET}\\.dir/")
list(FILTER commands EXCLUDE REGEX "-x c\\+\\+-header")
if(NOT commands)
  message(FATAL_ERROR "no compile command of ${TARGET} in ${BUILD_DIR}/compile_commands.json")
endif()
list(GET commands 0 command)
string(REGEX REPLACE "^.*\"command\": \"(.*)\",?$" "\\1" command "${command}")
string(REPLACE "\\\"" "\"" command "${command}")
string(REGEX REPLACE " -MD -MT [^ ]+ -MF [^ ]+" "" command "${command}")
string(REGEX REPLACE " -o [^ ]+ -c [^ ]+$" "" command "${command}")

if(NOT HEADER MATCHES "^<")
  set(HEADER "\"${HEADER}\"")
endif()
# One probe a case, as the cases run side by side.
string(MD5 id "${TARGET}${HEADER}")
set(probe ${BUILD_DIR}/tests/cmake/roots-probe-${id}.cpp)
file(WRITE ${probe} "#include ${HEADER}\n")
separate_arguments(command UNIX_COMMAND "${command}")
execute_process(COMMAND ${command} -fsyntax-only ${probe} WORKING_DIRECTORY ${BUILD_DIR}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(REMOVE ${probe})
if(EXPECT STREQUAL "pass" AND result)
  message(FATAL_ERROR "${TARGET} cannot compile an include of ${HEADER}:\n${output}")
endif()
if(EXPECT STREQUAL "fail" AND NOT result)
  message(FATAL_ERROR "${TARGET} compiles an include of ${HEADER}, which its roots must not reach")
endif()
