# The Debian libraries we stand on; tools/packages.txt names their packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)

# Only the engine sees these headers.
pkg_check_modules(engine_libraries REQUIRED sdl2 glesv2 freetype2 fontconfig openal libpng libzstd)
# Opened by the engine at its first web request, and not linked: see engine/io/http.cpp.
pkg_check_modules(curl REQUIRED libcurl)
# Any floor may use these; their headers need no flags.
pkg_check_modules(shared_libraries REQUIRED sqlite3 libcrypto zlib flatbuffers)
