# The model needs no display, and the build holds it to that. The model library gets no SDL on
# its include path, and on every build, before the target compiles, CheckModelIncludes.cmake reads
# the #include lines of its files and fails naming file and line for any header that is not
# the model's own, the display-free platform's (platform-base) or another library's, and for
# SDL's headers however they are spelt.
#
#   add_model_include_check(<target> FILES <files scanned, which may include each other>
#                           ALLOWED <further headers they may include>
#                           ROOTS <folders quoted includes are looked up in>)
function(add_model_include_check target)
  cmake_parse_arguments(ARG "" "" "FILES;ALLOWED;ROOTS" ${ARGN})
  set(manifest ${CMAKE_CURRENT_BINARY_DIR}/${target}-includes.cmake)
  # Rewritten only when it changes, so an unchanged tree reconfigures without rebuilding.
  set(content "set(scan \"${ARG_FILES}\")\nset(allowed \"${ARG_FILES};${ARG_ALLOWED}\")\n")
  string(APPEND content "set(roots \"${ARG_ROOTS}\")\nset(top \"${CMAKE_SOURCE_DIR}\")\n")
  file(CONFIGURE OUTPUT ${manifest} CONTENT "${content}" @ONLY)
  add_custom_target(${target}-include-check ALL
    COMMAND ${CMAKE_COMMAND} -DMANIFEST=${manifest} -P ${CMAKE_SOURCE_DIR}/cmake/CheckModelIncludes.cmake
    COMMENT "Checking that ${target} includes no display or UI header"
    VERBATIM)
  add_dependencies(${target} ${target}-include-check)
endfunction()

# Every header of platform-base, for the ALLOWED list.
function(platform_base_headers out)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/*.h)
  list(FILTER headers INCLUDE REGEX "${PLATFORM_BASE_PATTERN}")
  set(${out} ${headers} ${CMAKE_BINARY_DIR}/generated/config/DefaultSettings.h PARENT_SCOPE)
endfunction()
