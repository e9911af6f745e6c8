# The model needs no display, and the build holds it to that. The model library gets no SDL on
# its include path, and on every build, before the target compiles, CheckModelIncludes.cmake reads
# the #include lines of its files and of every platform-base header, and fails naming file and
# line for any header that is not the model's own, platform-base's or another library's, and for
# SDL's headers however they are spelt. A platform-base header is read too, since a display header
# it included would reach the model through it.
#
#   add_model_include_check(<target> FILES <files scanned, which may include each other>
#                           ALLOWED <further headers they may include>
#                           ROOTS <folders quoted includes are looked up in>)
#
# platform-base is the part of platform/ whose folder matches PLATFORM_BASE_PATTERN.
function(add_model_include_check target)
  cmake_parse_arguments(ARG "" "" "FILES;ALLOWED;ROOTS" ${ARGN})
  file(GLOB_RECURSE base_headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/*.h)
  list(FILTER base_headers INCLUDE REGEX "${PLATFORM_BASE_PATTERN}")
  # Generated at build time from the default settings and the shop table; ours, and free of display code.
  set(generated ${CMAKE_BINARY_DIR}/generated/config/DefaultSettings.h ${CMAKE_BINARY_DIR}/generated/content/ShopTable.h)
  set(scan ${ARG_FILES} ${base_headers})
  set(manifest ${CMAKE_CURRENT_BINARY_DIR}/${target}-includes.cmake)
  # Rewritten only when it changes, so an unchanged tree reconfigures without rebuilding.
  set(content "set(scan \"${scan}\")\nset(allowed \"${scan};${generated};${ARG_ALLOWED}\")\n")
  string(APPEND content "set(roots \"${ARG_ROOTS}\")\nset(top \"${CMAKE_SOURCE_DIR}\")\n")
  file(CONFIGURE OUTPUT ${manifest} CONTENT "${content}" @ONLY)
  add_custom_target(${target}-include-check ALL
    COMMAND ${CMAKE_COMMAND} -DMANIFEST=${manifest} -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/CheckModelIncludes.cmake
    COMMENT "Checking that ${target} includes no display or UI header"
    VERBATIM)
  add_dependencies(${target} ${target}-include-check)
endfunction()
