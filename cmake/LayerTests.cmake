include(GoogleTest)
# One test executable per layer from every .cpp below its folder, or from the SOURCES given;
# skipped while there are none. PCH_FROM names a test program built with the same flags whose
# precompiled header this one shares.
function(add_layer_tests name)
  cmake_parse_arguments(ARG "" "PCH_FROM" "LIBS;SOURCES" ${ARGN})
  if(DEFINED ARG_SOURCES)
    set(sources ${ARG_SOURCES})
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  game_warnings(${name})
  if(ARG_PCH_FROM)
    game_precompile(${name} REUSE_FROM ${ARG_PCH_FROM})
  else()
    game_precompile(${name} TESTS)
  endif()
  game_unity(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock Threads::Threads)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    GAME_SOURCE_DIR="${CMAKE_SOURCE_DIR}" GAME_BUILD_DIR="${CMAKE_BINARY_DIR}"
    GAME_APP_DIR="${GAME_APP_DIR}" GAME_SERVED_DIR="${GAME_SERVED_DIR}"
    GAME_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
  # Tests run headless and with our leak suppressions, however ctest is started: the variables
  # are set by env, which CTest runs in front of every test and of the discovery run.
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
    "env;SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan.supp;UBSAN_OPTIONS=print_stacktrace=1")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()
