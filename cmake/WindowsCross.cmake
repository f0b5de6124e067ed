# What the Windows cross-build (cmake/mingw-w64.cmake) takes from the build machine
# without its system folder: the header-only CLI11 and nlohmann-json through a folder of
# their own (the host's CMake packages would add -isystem /usr/include, whose Linux C
# headers break the MinGW build), and GoogleTest built from Debian's source with the
# MinGW compiler. The tests run through Wine (CMAKE_CROSSCOMPILING_EMULATOR).
set(LORVANE_HOST_INCLUDE /usr/include CACHE PATH "Where the host's header-only CLI11 and nlohmann-json live")
set(LORVANE_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source, built with the cross compiler")

set(header_only ${CMAKE_BINARY_DIR}/host-header-only)
file(REMOVE_RECURSE ${header_only})
file(MAKE_DIRECTORY ${header_only})
foreach(folder CLI nlohmann)
  if(NOT EXISTS ${LORVANE_HOST_INCLUDE}/${folder})
    message(FATAL_ERROR "${LORVANE_HOST_INCLUDE}/${folder} is missing: install libcli11-dev and nlohmann-json3-dev")
  endif()
  file(CREATE_LINK ${LORVANE_HOST_INCLUDE}/${folder} ${header_only}/${folder} SYMBOLIC)
endforeach()
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${header_only})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${header_only})

# GCC 12's -Wrestrict warns wrongly about std::string's own inlined copies at -O2 and
# above (GCC bug 105329).
add_compile_options(-Wno-restrict)

# Every program is a static one: the .exe needs none of MinGW's DLLs, under Wine or on a
# user's Windows. Not those that use Qt (lorvane_shared_runtime).
add_link_options(-static)
# The programs of the calling folder and below link MinGW's run-time DLLs, as the Qt DLLs
# do: a static C++ run-time of their own beside the DLLs' would be a second one.
function(lorvane_shared_runtime)
  get_directory_property(options LINK_OPTIONS)
  list(REMOVE_ITEM options -static)
  set_directory_properties(PROPERTIES LINK_OPTIONS "${options}")
endfunction()

# GoogleTest's own CMake names its libraries GTest::gtest and GTest::gtest_main, as the
# host's package does; built only when a test program needs it.
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${LORVANE_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
