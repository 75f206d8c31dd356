# All of them are Debian packages, named in scripts/packages.txt.
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(benchmark REQUIRED)
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)

pkg_check_modules(MEDIA REQUIRED IMPORTED_TARGET sdl2 SDL2_image vorbisfile glesv2 freetype2)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(XML REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(CIPHERS REQUIRED IMPORTED_TARGET libcrypto zlib libzip)
pkg_check_modules(POLYGONS REQUIRED IMPORTED_TARGET polyclipping geos)
pkg_check_modules(SERVER REQUIRED IMPORTED_TARGET cpp-httplib sqlite3)

# fmt's own target would define a macro that the precompiled header was not built with.
set_target_properties(fmt::fmt PROPERTIES INTERFACE_COMPILE_DEFINITIONS "")
