# Run by the ModelSeam tests as cmake -DFIXTURE= -DWORK= -DGAME_CMAKE_DIR= -DGENERATOR= -DEVENT=
# -DEXPECT= -P this file: configures the fixture with the case's event and builds it. EXPECT is
# "pass", or the text the failing build must show: the header it stopped at.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${FIXTURE} -B ${WORK} -G ${GENERATOR}
                        -DGAME_CMAKE_DIR=${GAME_CMAKE_DIR} -DEVENT=${EVENT}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result)
  file(REMOVE_RECURSE ${WORK})
  message(FATAL_ERROR "the fixture does not configure:\n${output}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(REMOVE_RECURSE ${WORK})
if(EXPECT STREQUAL "pass")
  if(result)
    message(FATAL_ERROR "a clean event does not build:\n${output}")
  endif()
  return()
endif()
if(NOT result)
  message(FATAL_ERROR "the event's model built, though it includes ${EXPECT}:\n${output}")
endif()
string(FIND "${output}" "${EXPECT}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the build failed, but not at \"${EXPECT}\":\n${output}")
endif()
