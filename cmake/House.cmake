# How the house keeps its includes one-way. Every folder of the engine and of the window
# program is a library of its own whose include path is a "view": a folder in the build
# tree holding links to that folder and to the folders it may use, nothing else. A file
# that includes a header of a folder it may not use (a core/store file that includes
# "report/...", an engine file that includes "pages/...") fails to compile with "No such
# file or directory".

# Our own targets build with these warnings; LORVANE_WERROR (the test command sets it)
# makes them errors.
option(LORVANE_WERROR "Treat warnings of Lorvane's own code as errors" OFF)
function(lorvane_warnings target)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
      -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual)
    if(LORVANE_WERROR)
      target_compile_options(${target} PRIVATE -Werror)
    endif()
  endif()
endfunction()

# lorvane_view(TARGET ROOT FOLDER...): TARGET sees ROOT/FOLDER for each FOLDER, as
# "FOLDER/Header.h", and nothing else of ROOT.
function(lorvane_view target root)
  set(view ${CMAKE_BINARY_DIR}/include-views/${target})
  file(REMOVE_RECURSE ${view})
  file(MAKE_DIRECTORY ${view})
  foreach(folder IN LISTS ARGN)
    file(CREATE_LINK ${root}/${folder} ${view}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PRIVATE ${view})
endfunction()

# lorvane_module(NAME FOLDER ROOT USES... SOURCES...): a static library of one folder that
# may include its own headers and those of the folders in USES (given with the
# transitive ones).
function(lorvane_module name folder root)
  cmake_parse_arguments(PARSE_ARGV 3 M "" "" "USES;SOURCES;LINKS")
  add_library(${name} STATIC ${M_SOURCES})
  lorvane_view(${name} ${root} ${folder} ${M_USES})
  target_link_libraries(${name} PUBLIC ${M_LINKS})
  lorvane_warnings(${name})
endfunction()
