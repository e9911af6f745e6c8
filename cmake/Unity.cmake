# Unity builds: a target's files compile eight to one, so the JSON, string and GoogleTest templates
# they share are instantiated and optimised once per group rather than once per file. Names in
# anonymous namespaces must then differ between a target's files. Off in the browser build.
function(game_unity target)
  if(NOT EMSCRIPTEN)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON)
    # GCC warns of a type in an anonymous namespace used by one with linkage when it is not in the
    # main file, as is every file of a unit: meant for headers, it would flag every test fixture.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()
