# The window program's start-up, main window, settings page, update check and splash
# screen, and the program `lorvane` itself.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets Network)
set(CMAKE_AUTOMOC ON)

add_library(lorvane_app STATIC
  settings/TUpdateChecker.cpp
)
target_link_libraries(lorvane_app PUBLIC lorvane_gui Qt6::Network)
target_include_directories(lorvane_app PUBLIC ${CMAKE_SOURCE_DIR})
