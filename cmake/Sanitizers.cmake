if(GAME_SANITIZE)
  # float-cast-overflow is not part of "undefined": a real too large for its integer would pass.
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined,float-cast-overflow)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
  # Optimised enough for the long tests to run at a usable speed; line tables alone keep file:line
  # in the reports and the build folder a fraction of its size with full debug information.
  add_compile_options(-O1 -g1)
endif()
