# `cmake --install build`. The game looks for share/glyphwood beside its own bin/, so any prefix will do.

install(TARGETS glyphwood DESTINATION bin)
install(DIRECTORY ${RESOURCE_DIR}/ DESTINATION share/glyphwood)
install(FILES assets/glyphwood.desktop DESTINATION share/applications)
install(FILES ${RESOURCE_DIR}/icon.png DESTINATION share/icons/hicolor/128x128/apps RENAME glyphwood.png)
