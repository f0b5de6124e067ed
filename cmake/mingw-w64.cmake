# Cross-compiling for 64-bit Windows with MinGW-w64 (the POSIX thread model, which
# std::thread needs with GCC 12). Debian/Ubuntu: g++-mingw-w64-x86-64-posix.
#   cmake -S . -B build/mingw -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
#         -DLORVANE_BUILD_GUI=OFF -DLORVANE_BUILD_BENCH=OFF
# tools/test-windows builds with it and runs the tests under Wine. The window program
# (-DLORVANE_BUILD_GUI=ON) needs a Qt built for MinGW: tools/qt-mingw builds one and
# prints its folder, given as -DCMAKE_PREFIX_PATH=<folder>.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(LORVANE_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${LORVANE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LORVANE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${LORVANE_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${LORVANE_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# No packages of the build machine: cmake/WindowsCross.cmake gives the header-only CLI11
# and nlohmann-json and builds GoogleTest with this compiler.
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# A Windows Qt in CMAKE_PREFIX_PATH is a root of its own; its moc, rcc and uic are the
# build machine's (Qt's host tools, of the same version).
foreach(prefix IN LISTS CMAKE_PREFIX_PATH)
  list(APPEND CMAKE_FIND_ROOT_PATH ${prefix})
endforeach()
if(CMAKE_PREFIX_PATH)
  set(QT_HOST_PATH /usr CACHE PATH "The build machine's Qt, whose tools build for Windows")
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH
      "The CMake packages of the build machine's Qt")
endif()

# Programs built here (the tests' and the discovery of GoogleTest's cases) run under Wine.
find_program(LORVANE_WINE NAMES wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
if(NOT LORVANE_WINE)
  find_program(LORVANE_WINE NAMES wine64 wine)
endif()
if(LORVANE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${LORVANE_WINE})
endif()
