# The window program's start-up, main window, settings page, update check and splash
# screen, and the program `lorvane` itself.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets Network WebEngineWidgets)
set(CMAKE_AUTOMOC ON)

add_library(lorvane_app STATIC
  app/TForm1.cpp
  app/TProductSite.cpp
  app/TSchedulerPlatform.cpp
  app/TSplashForm.cpp
  app/TStartup.cpp
  app/TWebEngineSetup.cpp
  settings/TFrameSettings.cpp
  settings/TUpdateChecker.cpp
)
target_link_libraries(lorvane_app PUBLIC lorvane_gui Qt6::Network Qt6::WebEngineWidgets)
target_include_directories(lorvane_app PUBLIC ${CMAKE_SOURCE_DIR})

add_executable(lorvane app/main.cpp)
target_link_libraries(lorvane PRIVATE lorvane_app)

include(GNUInstallDirs)
install(TARGETS lorvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES app/lorvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES app/lorvane.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
