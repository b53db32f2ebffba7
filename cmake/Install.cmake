# What `cmake --install` lays out. The game finds its content from where it stands, in ../share/hexpot.

install(TARGETS hexpot DESTINATION bin)
install(DIRECTORY ${HEXPOT_CONTENT_DIR}/ DESTINATION share/hexpot PATTERN .hexpot-bake EXCLUDE)
install(FILES ${HEXPOT_CONTENT_DIR}/title/icon.png DESTINATION share/icons/hicolor/128x128/apps RENAME hexpot.png)

# The entry names the program by its whole path, and the prefix is known only when installing.
set(entry ${PROJECT_BINARY_DIR}/hexpot.desktop)
install(CODE "
    cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
    configure_file(\"${CMAKE_CURRENT_LIST_DIR}/hexpot.desktop.in\" \"${entry}\" @ONLY)")
install(FILES ${entry} DESTINATION share/applications)
