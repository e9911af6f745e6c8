# Run by the IncludeCheck tests as cmake -DFIXTURE= -DWORK= -DCHECK_DIR= -DGENERATOR= -DMODEL_FILES=
# -DBASE_FOLDERS= -DEXPECT= -P this file: configures the fixture with the case's files and builds
# it. EXPECT is "pass", or the faults the failing build must name, joined with "|".
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${FIXTURE} -B ${WORK} -G ${GENERATOR} -DCHECK_DIR=${CHECK_DIR}
                        -DMODEL_FILES=${MODEL_FILES} -DBASE_FOLDERS=${BASE_FOLDERS}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result)
  message(FATAL_ERROR "the fixture does not configure:\n${output}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(REMOVE_RECURSE ${WORK})
if(EXPECT STREQUAL "pass")
  if(result)
    message(FATAL_ERROR "the check failed a clean model:\n${output}")
  endif()
  return()
endif()
if(NOT result)
  message(FATAL_ERROR "the build passed, though it should fail naming ${EXPECT}:\n${output}")
endif()
string(REPLACE "|" ";" faults "${EXPECT}")
foreach(fault IN LISTS faults)
  string(FIND "${output}" "${fault}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the failing build does not name \"${fault}\":\n${output}")
  endif()
endforeach()
