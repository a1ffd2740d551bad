# `cmake --install build`. The game looks for share/glyphwood beside its own bin/, so any prefix will do.

install(TARGETS glyphwood DESTINATION bin)
install(DIRECTORY ${RESOURCE_DIR}/ DESTINATION share/glyphwood)
# The menu starts the game by its full path, so that the prefix's bin/ need not be on the PATH.
install(CODE "
    file(READ ${PROJECT_SOURCE_DIR}/assets/glyphwood.desktop entry)
    string(REPLACE \"Exec=glyphwood\" \"Exec=\\\"\${CMAKE_INSTALL_PREFIX}/bin/glyphwood\\\"\" entry \"\${entry}\")
    file(WRITE ${CMAKE_BINARY_DIR}/glyphwood.desktop \"\${entry}\")
")
install(FILES ${CMAKE_BINARY_DIR}/glyphwood.desktop DESTINATION share/applications)
install(FILES ${RESOURCE_DIR}/icon.png DESTINATION share/icons/hicolor/128x128/apps RENAME glyphwood.png)
