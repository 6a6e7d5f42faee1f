# bin/ and share/ are fixed, because the game finds its assets from where the program is.
install(TARGETS vantrelo DESTINATION bin)

list(TRANSFORM asset_folders PREPEND ${PROJECT_SOURCE_DIR}/assets/ OUTPUT_VARIABLE asset_sources)
install(DIRECTORY ${asset_sources} ${staged_assets}/atlases DESTINATION share/vantrelo)
install(FILES ${icon} DESTINATION share/vantrelo)

install(FILES ${PROJECT_SOURCE_DIR}/assets/icon/vantrelo.desktop DESTINATION share/applications)
install(FILES ${icon} DESTINATION share/icons/hicolor/256x256/apps RENAME vantrelo.png)
install(FILES ${icon_source} DESTINATION share/icons/hicolor/scalable/apps)
