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

# The installer of the window program and the command line, with the DLLs and plug-ins
# the window program loads (cmake/WindowsRuntime.cmake copies them to bin/):
# Lorvane-<version>-x64.msi, built by msitools' wixl from packaging/windows/lorvane.wxs.in.
if(LORVANE_BUILD_GUI)
  find_program(LORVANE_WIXL wixl REQUIRED)
  set(LORVANE_MSI ${CMAKE_BINARY_DIR}/Lorvane-${PROJECT_VERSION}-x64.msi)
  # Windows Installer versions have three parts.
  set(LORVANE_MSI_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0)
  # wixl takes the files by paths relative to the build folder, where it runs.
  file(RELATIVE_PATH LORVANE_MSI_SOURCE ${CMAKE_BINARY_DIR} ${LORVANE_WINDOWS_BIN})
  set(LORVANE_MSI_DLL_COMPONENTS "")
  set(LORVANE_MSI_DLL_REFS "")
  foreach(dll IN LISTS LORVANE_QT_DLLS LORVANE_MINGW_DLLS)
    get_filename_component(name ${dll} NAME)
    string(MAKE_C_IDENTIFIER ${name} id)
    # A component's GUID stays the same from one build to the next.
    string(UUID guid NAMESPACE 6A0F3C52-8E4B-4D8A-9B31-2C6E0F7D4A19 NAME ${name} TYPE SHA1 UPPER)
    string(APPEND LORVANE_MSI_DLL_COMPONENTS
      "          <Component Id=\"${id}\" Guid=\"${guid}\" Win64=\"yes\">\n"
      "            <File Id=\"${id}\" Name=\"${name}\" Source=\"${LORVANE_MSI_SOURCE}/${name}\" KeyPath=\"yes\"/>\n"
      "          </Component>\n")
    string(APPEND LORVANE_MSI_DLL_REFS "      <ComponentRef Id=\"${id}\"/>\n")
  endforeach()
  # The translations, in a "translations" folder beside lorvane.exe.
  set(LORVANE_MSI_TRANSLATION_COMPONENTS "")
  set(LORVANE_MSI_TRANSLATION_REFS "")
  foreach(qm IN LISTS LORVANE_TRANSLATION_FILES)
    get_filename_component(name ${qm} NAME)
    string(MAKE_C_IDENTIFIER ${name} id)
    string(UUID guid NAMESPACE 6A0F3C52-8E4B-4D8A-9B31-2C6E0F7D4A19 NAME translations/${name} TYPE SHA1 UPPER)
    string(APPEND LORVANE_MSI_TRANSLATION_COMPONENTS
      "            <Component Id=\"${id}\" Guid=\"${guid}\" Win64=\"yes\">\n"
      "              <File Id=\"${id}\" Name=\"${name}\" Source=\"${LORVANE_MSI_SOURCE}/translations/${name}\" KeyPath=\"yes\"/>\n"
      "            </Component>\n")
    string(APPEND LORVANE_MSI_TRANSLATION_REFS "      <ComponentRef Id=\"${id}\"/>\n")
  endforeach()
  set(LORVANE_MSI_WXS ${CMAKE_BINARY_DIR}/lorvane.wxs)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/lorvane.wxs.in ${LORVANE_MSI_WXS} @ONLY)
  add_custom_command(
    OUTPUT ${LORVANE_MSI}
    COMMAND ${LORVANE_WIXL} --arch x64 --output ${LORVANE_MSI} ${LORVANE_MSI_WXS}
    DEPENDS ${LORVANE_MSI_WXS} $<TARGET_FILE:lorvane> $<TARGET_FILE:lorvane-cli> lorvane_windows_runtime
            ${LORVANE_TRANSLATION_FILES}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    COMMENT "Building the installer Lorvane-${PROJECT_VERSION}-x64.msi"
    VERBATIM)
  add_custom_target(lorvane_windows_msi ALL DEPENDS ${LORVANE_MSI})
  add_dependencies(lorvane_windows_msi lorvane lorvane-cli lorvane_windows_runtime
                   lorvane_translations)
endif()
