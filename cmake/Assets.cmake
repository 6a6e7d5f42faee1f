# The programs look for their assets in ../share/vantrelo, in the build tree as once installed.
set(staged_assets ${CMAKE_BINARY_DIR}/share/vantrelo)

file(GLOB asset_folders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
list(REMOVE_ITEM asset_folders art icon)
foreach(folder IN LISTS asset_folders)
  vantrelo_link(${PROJECT_SOURCE_DIR}/assets/${folder} ${staged_assets}/${folder})
endforeach()
