# The default settings file is embedded so the game and the local server agree on one source.
file(READ ${CMAKE_SOURCE_DIR}/config/settings.json GAME_DEFAULT_SETTINGS_JSON)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/config/settings.json)
configure_file(${CMAKE_SOURCE_DIR}/cmake/DefaultSettings.h.in ${CMAKE_BINARY_DIR}/generated/config/DefaultSettings.h @ONLY)
add_library(default-settings INTERFACE)
target_include_directories(default-settings INTERFACE ${CMAKE_BINARY_DIR}/generated)
