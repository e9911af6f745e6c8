# Unity builds: a target's files compile eight to one, so the JSON, string and GoogleTest templates
# they share are instantiated and optimised once per group rather than once per file. Names in
# anonymous namespaces must then differ between a target's files. Off in the browser build.
function(game_unity target)
  if(NOT EMSCRIPTEN)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON)
  endif()
endfunction()
