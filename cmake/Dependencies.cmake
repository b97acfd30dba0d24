# Finds the Debian packages the build needs (scripts/bootstrap.sh installs them).
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
# Text: glyph outlines, shaping into placed glyphs, Thai word breaks, and the Arabic fixer's bidirectional
# order and joined forms.
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(HARFBUZZ REQUIRED IMPORTED_TARGET harfbuzz)
pkg_check_modules(LIBTHAI REQUIRED IMPORTED_TARGET libthai)
pkg_check_modules(FRIBIDI REQUIRED IMPORTED_TARGET fribidi)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
find_package(nlohmann_json 3 REQUIRED)
find_package(pugixml REQUIRED)
find_package(CURL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(PNG REQUIRED)
# MD5 and SHA-1 (level packs, image cache names).
pkg_check_modules(NETTLE REQUIRED IMPORTED_TARGET nettle)
find_package(Threads REQUIRED)
# The in-game web view (a module opened on first use) and the video decoder (likewise).
pkg_check_modules(WEBKIT2GTK REQUIRED IMPORTED_TARGET webkit2gtk-4.1)
pkg_check_modules(LIBAV REQUIRED IMPORTED_TARGET libavformat libavcodec libswscale libavutil)
# Where the modules are built and looked for.
set(QUINDLE_MODULE_DIR ${CMAKE_BINARY_DIR}/modules)
if(QUINDLE_BUILD_TESTS)
  find_package(GTest REQUIRED)
  # The game-server tests answer the game's requests with a real HTTP server on the loopback.
  pkg_check_modules(CPP_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
endif()
if(QUINDLE_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
