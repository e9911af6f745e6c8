# The browser build's libraries: those scripts/web-deps.sh built with Emscripten into its shared
# cache, under the target names the native build finds, so the libraries link them alike.
set(web_cache "$ENV{HOME}/.cache")
if(DEFINED ENV{XDG_CACHE_HOME})
  set(web_cache "$ENV{XDG_CACHE_HOME}")
endif()
set(WEB_DEPS_PREFIX "${web_cache}/vornhall-web/prefix" CACHE PATH "Libraries built by scripts/web-deps.sh")
if(NOT EXISTS ${WEB_DEPS_PREFIX}/lib/libSDL2.a)
  message(FATAL_ERROR "The browser build's libraries are missing from ${WEB_DEPS_PREFIX}: run scripts/web-deps.sh")
endif()

function(web_library target)
  add_library(${target} INTERFACE IMPORTED)
  set(archives)
  foreach(name IN LISTS ARGN)
    list(APPEND archives ${WEB_DEPS_PREFIX}/lib/lib${name}.a)
  endforeach()
  target_link_libraries(${target} INTERFACE ${archives})
  target_include_directories(${target} INTERFACE ${WEB_DEPS_PREFIX}/include)
endfunction()

web_library(SDL2::SDL2 SDL2)
target_include_directories(SDL2::SDL2 INTERFACE ${WEB_DEPS_PREFIX}/include/SDL2)
# SDL's browser audio and timers call these helpers of Emscripten's runtime, which Emscripten adds
# on its own only for its downloaded SDL. The list is read from a file: its names start with '$'.
target_link_options(SDL2::SDL2 INTERFACE -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/runtime-helpers.json)
web_library(PkgConfig::SDL2_IMAGE SDL2_image png16 z)
web_library(PkgConfig::SDL2_TTF SDL2_ttf freetype z)
web_library(PkgConfig::SDL2_MIXER SDL2_mixer)
web_library(PkgConfig::SQLITE3 sqlite3)
web_library(pugixml::pugixml pugixml)
web_library(fmt::fmt fmt)
web_library(nlohmann_json::nlohmann_json)

# What the browser's C++ library lacks of the standard's number conversions.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-include${CMAKE_SOURCE_DIR}/platform/web/CharconvCompat.h>)
