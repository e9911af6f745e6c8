# The shop's bag table is embedded, so the game and its tests read the one authored copy.
file(READ ${CMAKE_SOURCE_DIR}/content/shop/bags.json GAME_SHOP_BAGS_JSON)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/shop/bags.json)
configure_file(${CMAKE_SOURCE_DIR}/cmake/ShopTable.h.in ${CMAKE_BINARY_DIR}/generated/content/ShopTable.h @ONLY)
