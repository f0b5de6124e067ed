# The Windows download: lorvane-cli-<version>-windows-x64.zip with lorvane-cli.exe (linked
# statically, so it runs alone) and a short text on how to use it, made by every build.
set(LORVANE_WINDOWS_ZIP ${CMAKE_BINARY_DIR}/lorvane-cli-${PROJECT_VERSION}-windows-x64.zip)
set(zip_folder ${CMAKE_BINARY_DIR}/windows-zip)
add_custom_command(
  OUTPUT ${LORVANE_WINDOWS_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${zip_folder}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${zip_folder}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:lorvane-cli> ${zip_folder}/lorvane-cli.exe
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/packaging/windows/README.txt ${zip_folder}/README.txt
  COMMAND ${CMAKE_COMMAND} -E chdir ${zip_folder}
          ${CMAKE_COMMAND} -E tar cf ${LORVANE_WINDOWS_ZIP} --format=zip lorvane-cli.exe README.txt
  DEPENDS lorvane-cli ${CMAKE_SOURCE_DIR}/packaging/windows/README.txt
  COMMENT "Packing lorvane-cli.exe for Windows"
  VERBATIM)
add_custom_target(lorvane_windows_zip ALL DEPENDS ${LORVANE_WINDOWS_ZIP})
