# The programs look for their assets in ../share/vantrelo, in the build tree as once installed.
set(staged_assets ${CMAKE_BINARY_DIR}/share/vantrelo)

file(GLOB asset_folders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
list(REMOVE_ITEM asset_folders art icon)
foreach(folder IN LISTS asset_folders)
  vantrelo_link(${PROJECT_SOURCE_DIR}/assets/${folder} ${staged_assets}/${folder})
endforeach()

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_file(VANTRELO_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)

# vantrelo_bake(<sprites|font> <atlas> <ending of its index> <source>...): one build step for one texture.
function(vantrelo_bake kind atlas index)
  set(stem ${staged_assets}/atlases/${atlas})
  add_custom_command(OUTPUT ${stem}.texture ${stem}.${index}
                     COMMAND vantrelo-bake ${kind} ${stem} ${ARGN}
                     DEPENDS vantrelo-bake ${ARGN}
                     COMMENT "Baking ${atlas}" VERBATIM)
  set(baked_files ${baked_files} ${stem}.texture PARENT_SCOPE)
endfunction()

set(art ${PROJECT_SOURCE_DIR}/assets/art)
file(GLOB atlases CONFIGURE_DEPENDS RELATIVE ${art} ${art}/*)
foreach(atlas IN LISTS atlases)
  file(GLOB sheets CONFIGURE_DEPENDS ${art}/${atlas}/*.svg)
  if(atlas STREQUAL "backdrops")
    foreach(sheet IN LISTS sheets)
      cmake_path(GET sheet STEM name)
      vantrelo_bake(sprites ${atlas}/${name} sprites ${sheet})
    endforeach()
  else()
    vantrelo_bake(sprites ${atlas} sprites ${sheets})
  endif()
endforeach()
vantrelo_bake(font font glyphs ${VANTRELO_FONT})

set(icon_source ${PROJECT_SOURCE_DIR}/assets/icon/vantrelo.svg)
set(icon ${staged_assets}/icon.png)
add_custom_command(OUTPUT ${icon} COMMAND ${RSVG_CONVERT} --width 256 --height 256 --output ${icon} ${icon_source}
                   DEPENDS ${icon_source} COMMENT "Baking the icon" VERBATIM)

add_custom_target(assets ALL DEPENDS ${baked_files} ${icon})
