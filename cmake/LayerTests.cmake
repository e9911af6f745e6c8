include(GoogleTest)
# One test executable per layer from every .cpp below its folder, or from the SOURCES given;
# skipped while there are none. PCH_FROM names a test program built with the same flags whose
# precompiled header this one shares. Its tests fall in tiers by gtest filters:
#   QUICK  the developer's loop, `ctest -L quick`: "*" for all of them
#   LONG   the long runs, labelled "long" and started first, so they do not end a parallel run alone
function(add_layer_tests name)
  cmake_parse_arguments(ARG "" "PCH_FROM;QUICK;LONG" "LIBS;SOURCES" ${ARGN})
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
  discover_tiers(${name} "${ARG_QUICK}" "${ARG_LONG}")
endfunction()

# Registers each tier's tests with CTest; the tests in no tier are the rest.
function(discover_tiers name quick long)
  if(quick STREQUAL "*")
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS quick)
    return()
  endif()
  set(apart)
  if(quick)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "${quick}" PROPERTIES LABELS quick)
    list(APPEND apart ${quick})
  endif()
  if(long)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "${long}" PROPERTIES LABELS long COST 300)
    list(APPEND apart ${long})
  endif()
  list(JOIN apart ":" apart)
  if(apart)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "*-${apart}")
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
