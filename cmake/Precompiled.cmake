# Precompiled headers: the standard, JSON and fmt headers nearly every file of ours reads (JSON
# through the save's Savable.h, fmt through the log) are parsed once per target, not per file.
# The test programs add GoogleTest. Off in the browser build, whose files take a compatibility
# header first.
#
#   game_precompile(<target> [TESTS] [REUSE_FROM <target built with the same flags>])
function(game_precompile target)
  cmake_parse_arguments(ARG "TESTS" "REUSE_FROM" "" ${ARGN})
  if(EMSCRIPTEN)
    return()
  endif()
  if(ARG_REUSE_FROM)
    target_precompile_headers(${target} REUSE_FROM ${ARG_REUSE_FROM})
    return()
  endif()
  target_precompile_headers(${target} PRIVATE
    <algorithm> <cmath> <cstdint> <functional> <map> <memory> <optional> <stdexcept> <string>
    <string_view> <utility> <vector> <nlohmann/json.hpp> <fmt/format.h>)
  if(ARG_TESTS)
    target_precompile_headers(${target} PRIVATE <gtest/gtest.h>)
  endif()
endfunction()
