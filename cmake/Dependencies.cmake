# Every outside library is found here and only here. The Debian package that
# provides each one is listed in tools/packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# lld (package lld): the test programs are large, and the default linker spends
# most of a build's tail on them; lld links each several times faster. A
# machine without it links with the default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" VESKO_HAVE_LLD)
if(VESKO_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
else()
  message(STATUS "lld not found: linking with the default linker")
endif()

find_package(nlohmann_json 3.11 REQUIRED)        # nlohmann-json3-dev
find_package(ZLIB REQUIRED)                      # zlib1g-dev
find_package(OpenSSL REQUIRED COMPONENTS Crypto SSL) # libssl-dev (SSL: the extra trusted CA of engine_web)
find_package(glm REQUIRED)                       # libglm-dev (header-only maths)

find_package(CURL REQUIRED)                      # libcurl4-openssl-dev
# libboost-dev, libboost-system-dev: Beast and Asio (header-only), the room
# service's WebSocket and HTTP client. Include <utility> before any Asio
# header (g++ 12 in C++20).
find_package(Boost 1.74 REQUIRED COMPONENTS system)
find_package(LibArchive REQUIRED)                # libarchive-dev (packed bundles)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)  # libstb-dev: link it, define no *_IMPLEMENTATION
find_package(SDL2 REQUIRED CONFIG)               # libsdl2-dev: window, input, audio
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)  # libepoxy-dev: OpenGL loading
find_package(Freetype REQUIRED)                  # libfreetype-dev: glyph rasterising
find_package(harfbuzz REQUIRED CONFIG)           # libharfbuzz-dev: shaping (26.6 fixed-point positions)
find_package(TinyGLTF REQUIRED CONFIG)           # libtinygltf-dev: link it, never define TINYGLTF_IMPLEMENTATION
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)  # librecast-dev (no pkg-config, no config)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
add_library(Recast::Detour INTERFACE IMPORTED)
target_include_directories(Recast::Detour INTERFACE "${RECAST_INCLUDE_DIR}")
target_link_libraries(Recast::Detour INTERFACE "${RECAST_LIBRARY}" "${DETOUR_LIBRARY}")
# libbullet-dev (single precision). Its own CMake config has relative paths
# and names a library Debian lacks: pkg-config only.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
# libsecret-1-dev: the desktop's Secret Service (keyring) for the platform's
# session token; its tests start their own bus and daemon (dbus, gnome-keyring).
pkg_check_modules(LIBSECRET REQUIRED IMPORTED_TARGET libsecret-1)
# FFmpeg 5.1 (libavformat-dev, libavcodec-dev, libswscale-dev, libavutil-dev):
# WebM reading and writing, the VP9 decoder and (through libvpx) encoder, and
# the colour conversion. Linked only into engine_media (its video module).
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libswscale libavutil)

if(VESKO_BUILD_TESTS)
  # libcpp-httplib-dev is a compiled library whose defines change class
  # layouts: always use it through this target.
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
  find_package(GTest REQUIRED)                   # libgtest-dev, libgmock-dev
  # libxtst-dev (with libx11-dev): the window tests send X events to the
  # game from outside it and read its window's pixels.
  pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
  pkg_check_modules(XTST REQUIRED IMPORTED_TARGET xtst)
endif()
if(VESKO_BUILD_BENCH)
  find_package(benchmark REQUIRED)               # libbenchmark-dev
endif()
