# The window program's library: controls, pages and their artwork, on Qt 6 Widgets.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets Network)

set(CMAKE_AUTOMOC ON)

# The artwork generator draws every picture of the window program with QPainter.
add_executable(lorvane_artwork artwork/ArtworkGenerator.cpp controls/TTahomaFont.cpp)
target_include_directories(lorvane_artwork PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(lorvane_artwork PRIVATE Qt6::Gui)
# A build tool: it runs while building, so it is never built with a sanitizer (Qt's own
# image thread pool is not instrumented and would only give false reports).
if(LORVANE_SANITIZE)
  target_compile_options(lorvane_artwork PRIVATE -fno-sanitize=all)
  target_link_options(lorvane_artwork PRIVATE -fno-sanitize=all)
endif()

set(LORVANE_ARTWORK_DIR ${CMAKE_BINARY_DIR}/artwork)
set(LORVANE_ARTWORK_QRC ${LORVANE_ARTWORK_DIR}/artwork.qrc)
set(LORVANE_ARTWORK_CPP ${LORVANE_ARTWORK_DIR}/qrc_artwork.cpp)
add_custom_command(
  OUTPUT ${LORVANE_ARTWORK_QRC}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:lorvane_artwork> ${LORVANE_ARTWORK_DIR}
  DEPENDS lorvane_artwork
  COMMENT "Drawing the artwork"
  VERBATIM)
add_custom_command(
  OUTPUT ${LORVANE_ARTWORK_CPP}
  COMMAND Qt6::rcc --name artwork --output ${LORVANE_ARTWORK_CPP} ${LORVANE_ARTWORK_QRC}
  DEPENDS ${LORVANE_ARTWORK_QRC}
  COMMENT "Building the artwork into Qt resources"
  VERBATIM)

add_library(lorvane_gui STATIC
  controls/TArtwork.cpp
  controls/TImageButton.cpp
  controls/TMessageBox.cpp
  controls/TShellOpen.cpp
  controls/TTahomaFont.cpp
  controls/TURLLabel.cpp
  pages/TDateText.cpp
  pages/TDomainListModel.cpp
  pages/TFrameCookieCleaner.cpp
  pages/TFrameFlashCookieDetailedReport.cpp
  pages/TFrameFlashCookieIgnoreList.cpp
  pages/TFrameGetHelp.cpp
  pages/TFrameLearnMore.cpp
  pages/TFrameTarnwickIgnoreBase.cpp
  pages/TInfoPageText.cpp
  pages/TWindowThreadSynchronizer.cpp
  ${LORVANE_ARTWORK_CPP}
)
target_link_libraries(lorvane_gui PUBLIC lorvane_core Qt6::Widgets Qt6::Gui Qt6::Network)
target_include_directories(lorvane_gui PUBLIC ${CMAKE_SOURCE_DIR})

# Renders every page, tab and button state to PNG files (offscreen).
add_executable(lorvane_screenshots screenshots/ScreenshotTool.cpp)
target_link_libraries(lorvane_screenshots PRIVATE lorvane_gui)
add_custom_target(screenshots
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:lorvane_screenshots> ${CMAKE_BINARY_DIR}/screenshots
  DEPENDS lorvane_screenshots
  COMMENT "Rendering the pages to ${CMAKE_BINARY_DIR}/screenshots"
  VERBATIM)
