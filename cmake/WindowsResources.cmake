# What Windows shows of each program: its icon (the artwork's drawing, gui/app/lorvane.svg,
# at 16 to 256 px), a version resource (product, version, company, description) and an
# application manifest (Windows 10 and 11, per-monitor DPI awareness, run as the invoking
# user), compiled by MinGW's windres into the program. lorvane_windows_resources() gives
# them to a program; the icon also serves the installer (Apps & features, the Start menu).
enable_language(RC)
find_program(LORVANE_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(LORVANE_ICOTOOL icotool REQUIRED)

set(LORVANE_WINDOWS_ICON ${CMAKE_BINARY_DIR}/windows-resources/lorvane.ico)
set(icon_pngs)
set(icon_options)
foreach(size 16 20 24 32 40 48 64 128 256)
  set(png ${CMAKE_BINARY_DIR}/windows-resources/icon-${size}.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${LORVANE_RSVG_CONVERT} --width ${size} --height ${size} --output ${png}
            ${CMAKE_SOURCE_DIR}/gui/app/lorvane.svg
    DEPENDS ${CMAKE_SOURCE_DIR}/gui/app/lorvane.svg
    VERBATIM)
  list(APPEND icon_pngs ${png})
  # The 256 px picture as PNG inside the icon, as Windows reads it; the smaller ones as
  # bitmaps, which every reader takes.
  if(size EQUAL 256)
    list(APPEND icon_options --raw=${png})
  else()
    list(APPEND icon_options ${png})
  endif()
endforeach()
add_custom_command(
  OUTPUT ${LORVANE_WINDOWS_ICON}
  COMMAND ${LORVANE_ICOTOOL} --create --output=${LORVANE_WINDOWS_ICON} ${icon_options}
  DEPENDS ${icon_pngs}
  COMMENT "Making the Windows icon lorvane.ico (16 to 256 px)"
  VERBATIM)
add_custom_target(lorvane_windows_icon DEPENDS ${LORVANE_WINDOWS_ICON})

# lorvane_windows_resources(TARGET DESCRIPTION): the icon, version and manifest of the
# program TARGET, whose file description (shown by Explorer and Task Manager) is DESCRIPTION.
function(lorvane_windows_resources target description)
  get_target_property(name ${target} OUTPUT_NAME)
  if(NOT name)
    set(name ${target})
  endif()
  set(LORVANE_RC_NAME ${name})
  set(LORVANE_RC_DESCRIPTION ${description})

  # Four numbers: MAJOR, MINOR, PATCH (0 when the version has none), 0.
  set(patch ${PROJECT_VERSION_PATCH})
  if("${patch}" STREQUAL "")
    set(patch 0)
  endif()
  set(LORVANE_RC_VERSION_NUMBERS "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${patch},0")
  set(LORVANE_RC_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${patch}")
  set(LORVANE_RC_VERSION_DOTTED "${LORVANE_RC_VERSION}.0")
  string(TIMESTAMP LORVANE_RC_YEAR "%Y" UTC)
  set(folder ${CMAKE_BINARY_DIR}/windows-resources)
  set(LORVANE_RC_ICON ${LORVANE_WINDOWS_ICON})
  set(LORVANE_RC_MANIFEST ${folder}/${name}.manifest)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/program.manifest.in ${LORVANE_RC_MANIFEST} @ONLY)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/program.rc.in ${folder}/${name}.rc @ONLY)
  target_sources(${target} PRIVATE ${folder}/${name}.rc)
  set_source_files_properties(${folder}/${name}.rc PROPERTIES
    OBJECT_DEPENDS "${LORVANE_WINDOWS_ICON};${LORVANE_RC_MANIFEST}")
  add_dependencies(${target} lorvane_windows_icon)
endfunction()
