# The model builds without a display, and the compiler holds it to that: a model library is
# compiled with include roots that hold no view or display header, so such an include fails to
# compile however it is spelt (through a macro, with a comment in the line, across a continuation).
#   - platform-base is included through a root of links to its own folders alone, and the display
#     platform through one that links the whole of platform/;
#   - the game's model has game/model/ for its root, its views game/ as well;
#   - SDL's headers sit among the system's, which no root can leave out, so a model library's first
#     root is a trap that holds, for each of them, a header of that name that stops the compile.
# One spelling no root can stop: a quoted include is looked up beside its file first, so a path
# that climbs out of its folder ("../") reaches anything. We spell every include from a root.
#
# The events follow the same rule; see add_game_event.

set(GAME_DISPLAY_TRAP ${CMAKE_BINARY_DIR}/include-roots/display-trap)
get_target_property(sdl_roots SDL2::SDL2 INTERFACE_INCLUDE_DIRECTORIES)
foreach(root IN LISTS sdl_roots)
  # The headers of SDL and its add-ons (image, ttf, mixer) share one SDL2 folder.
  if(NOT root MATCHES "/SDL2$")
    continue()
  endif()
  file(GLOB display_headers RELATIVE ${root} ${root}/*.h)
  foreach(header IN LISTS display_headers)
    file(CONFIGURE OUTPUT ${GAME_DISPLAY_TRAP}/SDL2/${header}
         CONTENT "#error \"SDL2/${header}: model code needs no display\"\n")
  endforeach()
endforeach()

# game_link_root(<root> <folder>...): a root holding a link to each folder, named by its path
# below the top of the tree, so "<folder>/X.h" is found through it and nothing beside the folders.
function(game_link_root root)
  foreach(folder IN LISTS ARGN)
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
endfunction()

# game_model_library(<target>): holds a library (or a test program of model code) to the model's
# rule. Its own roots and those of what it links must hold no view or display header.
function(game_model_library target)
  target_include_directories(${target} BEFORE PRIVATE ${GAME_DISPLAY_TRAP})
endfunction()

# add_game_event(<event>): an event is two libraries, as the game is, and each lives in the
# folder of its side of the seam:
#   <event>-model  game/model/special/<event>/: its state, rules and save section, on gamemodel
#                  and under the model's rule;
#   <event>-view   game/view/special/<event>/: its screens, HUD and dialogs, on gameui and its model.
# The game's own libraries leave these folders to the events.
function(add_game_event event)
  file(GLOB_RECURSE model_files CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/game/model/special/${event}/*.cpp ${CMAKE_SOURCE_DIR}/game/model/special/${event}/*.h)
  add_library(${event}-model STATIC ${model_files})
  game_warnings(${event}-model)
  target_link_libraries(${event}-model PUBLIC gamemodel)
  game_model_library(${event}-model)

  file(GLOB_RECURSE view_files CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/game/view/special/${event}/*.cpp ${CMAKE_SOURCE_DIR}/game/view/special/${event}/*.h)
  # An event whose screens are not written yet has a view library of nothing but its links.
  if(NOT view_files)
    add_library(${event}-view INTERFACE)
    target_link_libraries(${event}-view INTERFACE gameui ${event}-model)
    return()
  endif()
  add_library(${event}-view STATIC ${view_files})
  game_warnings(${event}-view)
  target_link_libraries(${event}-view PUBLIC gameui ${event}-model)
endfunction()

# game_link_events(<target> <event>...): links each event's model library into a program whole,
# so the event's registration, a static object nothing calls into, is kept; start-up then makes
# the event available (Kspecialevent::initStatic). The override holds however the library is
# reached, through the event's view library as well.
# The browser's linker keeps a whole archive as the native ones do, though CMake names the feature
# for those alone.
if(EMSCRIPTEN)
  set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
  set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
endif()

function(game_link_events target)
  foreach(event IN LISTS ARGN)
    target_link_libraries(${target} PRIVATE ${event}-model)
    set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_${event}-model WHOLE_ARCHIVE)
  endforeach()
endfunction()

# game_link_event_views(<target> <event>...): links each event's model and view libraries into a
# program whole, so both registrations are kept: the event is available and the base game's event
# entry shows it with the event's own screens (SpecialEventEntry::linkView).
# The model library comes through the view's, once.
function(game_link_event_views target)
  foreach(event IN LISTS ARGN)
    target_link_libraries(${target} PRIVATE ${event}-view)
    set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_${event}-view WHOLE_ARCHIVE)
    set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_${event}-model WHOLE_ARCHIVE)
  endforeach()
endfunction()
