# Run by add_model_include_check (ModelIncludes.cmake) as cmake -DMANIFEST=<file> -P this file.
# A quoted include is looked up as the compiler does, beside the including file first and then
# in the roots; one that names a file of this repository outside the allowed list fails, and so
# does any SDL header. Headers of other libraries (<vector>, <pugixml.hpp>) pass.
cmake_minimum_required(VERSION 3.25)
include(${MANIFEST})

# grep answers file:line:text for every include line; it fails only on a missing file.
execute_process(COMMAND grep -nHE "^[[:space:]]*#[[:space:]]*include" ${scan}
                OUTPUT_VARIABLE lines RESULT_VARIABLE result)
if(result GREATER 1)
  message(FATAL_ERROR "cannot read the model's files for their includes")
endif()
string(REPLACE ";" "\\;" lines "${lines}")
string(REPLACE "\n" ";" lines "${lines}")

set(faults)
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^([^:]+):([0-9]+):[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
    continue()
  endif()
  set(file ${CMAKE_MATCH_1})
  set(number ${CMAKE_MATCH_2})
  set(quote ${CMAKE_MATCH_3})
  set(header ${CMAKE_MATCH_4})
  file(RELATIVE_PATH shown ${top} ${file})
  if(header MATCHES "^(SDL2/)?SDL")
    list(APPEND faults "${shown}:${number}: includes <${header}>: the model needs no display")
    continue()
  endif()
  set(places ${roots})
  if(quote STREQUAL "\"")
    get_filename_component(beside ${file} DIRECTORY)
    list(PREPEND places ${beside})
  endif()
  foreach(place IN LISTS places)
    get_filename_component(found ${place}/${header} ABSOLUTE)
    if(NOT EXISTS ${found})
      continue()
    endif()
    if(NOT found IN_LIST allowed)
      list(APPEND faults
           "${shown}:${number}: includes \"${header}\", which is neither the model's nor platform-base's")
    endif()
    break()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" report)
  message(FATAL_ERROR "Model code and platform-base's headers may include only the model's own headers and platform-base's:\n${report}")
endif()
