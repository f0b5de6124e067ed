# The Windows downloads, made from a "package" folder of release files: the programs and
# DLLs without their debug information (kept in "symbols" beside, as <file>.debug, for crash
# reports; each stripped file names its .debug file), signed when a certificate is given,
# with the licence texts of what they hold.
#   lorvane-cli-<version>-windows-x64.zip   lorvane-cli.exe (linked statically, so it runs
#                                           alone), a short text on its use, the licences
#   Lorvane-<version>-x64.msi               the installer (with the window program)
#   winget/                                 the winget manifests of that installer
set(LORVANE_SIGN_CERTIFICATE "" CACHE FILEPATH
    "A PKCS#12 file (.pfx) with the code-signing certificate and key: the programs and the installer are signed with it")
set(LORVANE_SIGN_PASSWORD_FILE "" CACHE FILEPATH "A file whose first line is the signing certificate's password")
set(LORVANE_SIGN_TIMESTAMP_URL "" CACHE STRING "An RFC 3161 time-stamping server for the signatures")
find_program(LORVANE_OSSLSIGNCODE osslsigncode)
if(LORVANE_SIGN_CERTIFICATE)
  if(NOT LORVANE_OSSLSIGNCODE)
    message(FATAL_ERROR "LORVANE_SIGN_CERTIFICATE is given, but osslsigncode is missing: run tools/deps")
  endif()
  message(STATUS "The Windows programs and installer are signed with ${LORVANE_SIGN_CERTIFICATE}")
else()
  message(STATUS "The Windows programs and installer are not signed: no LORVANE_SIGN_CERTIFICATE given")
endif()

# The installer's version has three numbers: MAJOR.MINOR.PATCH (0 when there is none).
set(patch ${PROJECT_VERSION_PATCH})
if("${patch}" STREQUAL "")
  set(patch 0)
endif()
set(LORVANE_MSI_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${patch})
set(LORVANE_PACKAGE_DIR ${CMAKE_BINARY_DIR}/package)
set(LORVANE_SYMBOLS_DIR ${CMAKE_BINARY_DIR}/symbols)
set(LORVANE_MINGW_STRIP ${LORVANE_MINGW_TRIPLE}-strip)
set(LORVANE_MINGW_OBJCOPY ${LORVANE_MINGW_TRIPLE}-objcopy)
if(NOT LORVANE_MINGW_TRIPLE)
  set(LORVANE_MINGW_STRIP strip)
  set(LORVANE_MINGW_OBJCOPY objcopy)
endif()

# The licence texts, as Debian gives them for the packages whose source the Windows build
# uses (Qt: qt6-base; tools/archive-mingw: libarchive, Nettle, zlib; the MinGW-w64 run-time
# and GCC's C++ run-time), with the full licences they refer to.
set(licences_dir ${CMAKE_BINARY_DIR}/licenses)
set(LORVANE_LICENCE_FILES)
set(LORVANE_CLI_LICENCE_FILES)
function(lorvane_licence name source for_cli)
  if(NOT EXISTS ${source})
    message(FATAL_ERROR "${source} (a licence text the Windows packages carry) is missing: run tools/deps")
  endif()
  configure_file(${source} ${licences_dir}/${name} COPYONLY)
  set(LORVANE_LICENCE_FILES ${LORVANE_LICENCE_FILES} ${name} PARENT_SCOPE)
  if(for_cli)
    set(LORVANE_CLI_LICENCE_FILES ${LORVANE_CLI_LICENCE_FILES} ${name} PARENT_SCOPE)
  endif()
endfunction()
set(doc /usr/share/doc)
set(common /usr/share/common-licenses)
if(LORVANE_BUILD_GUI)
  lorvane_licence(Qt.txt ${doc}/libqt6core6/copyright OFF)
endif()
lorvane_licence(libarchive.txt ${doc}/libarchive-dev/copyright ON)
lorvane_licence(Nettle.txt ${doc}/nettle-dev/copyright ON)
lorvane_licence(zlib.txt ${doc}/zlib1g-dev/copyright ON)
lorvane_licence(MinGW-w64.txt ${doc}/mingw-w64-common/copyright ON)
lorvane_licence(GCC-runtime.txt ${doc}/gcc-mingw-w64-base/copyright ON)
lorvane_licence(LGPL-3.txt ${common}/LGPL-3 ON)
lorvane_licence(GPL-3.txt ${common}/GPL-3 ON)
lorvane_licence(GPL-2.txt ${common}/GPL-2 ON)
execute_process(COMMAND dpkg-query -W -f=\${Version} qt6-base-dev
                OUTPUT_VARIABLE LORVANE_QT_DEBIAN_VERSION OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT LORVANE_QT_DEBIAN_VERSION)
  set(LORVANE_QT_DEBIAN_VERSION ${Qt6_VERSION})
endif()
configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/LICENSES.txt.in ${licences_dir}/README.txt @ONLY)
list(PREPEND LORVANE_LICENCE_FILES README.txt)
list(PREPEND LORVANE_CLI_LICENCE_FILES README.txt)

# The package folder: each program and DLL stripped into it, its debug information into
# the symbols folder; the rest copied.
set(stage_commands
    COMMAND ${CMAKE_COMMAND} -E make_directory ${LORVANE_PACKAGE_DIR}/licenses ${LORVANE_SYMBOLS_DIR})
set(staged)
set(stage_depends)
function(lorvane_stage_binary source relative)
  get_filename_component(name ${relative} NAME)
  get_filename_component(folder ${relative} DIRECTORY)
  set(target ${LORVANE_PACKAGE_DIR}/${relative})
  set(debug ${LORVANE_SYMBOLS_DIR}/${name}.debug)
  list(APPEND stage_commands
       COMMAND ${CMAKE_COMMAND} -E make_directory ${LORVANE_PACKAGE_DIR}/${folder}
       COMMAND ${LORVANE_MINGW_OBJCOPY} --only-keep-debug ${source} ${debug}
       COMMAND ${LORVANE_MINGW_STRIP} --strip-unneeded -o ${target} ${source}
       COMMAND ${CMAKE_COMMAND} -E chdir ${LORVANE_SYMBOLS_DIR}
               ${LORVANE_MINGW_OBJCOPY} --add-gnu-debuglink=${name}.debug ${target})
  set(stage_commands ${stage_commands} PARENT_SCOPE)
  set(staged ${staged} ${target} PARENT_SCOPE)
  set(stage_depends ${stage_depends} ${source} PARENT_SCOPE)
endfunction()
function(lorvane_stage_file source relative)
  list(APPEND stage_commands COMMAND ${CMAKE_COMMAND} -E copy ${source} ${LORVANE_PACKAGE_DIR}/${relative})
  set(stage_commands ${stage_commands} PARENT_SCOPE)
  set(staged ${staged} ${LORVANE_PACKAGE_DIR}/${relative} PARENT_SCOPE)
  set(stage_depends ${stage_depends} ${source} PARENT_SCOPE)
endfunction()

lorvane_windows_resources(lorvane-cli "Lorvane command line: finds and removes Flash cookies")
lorvane_stage_binary($<TARGET_FILE:lorvane-cli> lorvane-cli.exe)
set(signed ${LORVANE_PACKAGE_DIR}/lorvane-cli.exe)
if(LORVANE_BUILD_GUI)
  lorvane_windows_resources(lorvane "Lorvane: finds and removes Flash cookies")
  lorvane_stage_binary($<TARGET_FILE:lorvane> lorvane.exe)
  list(APPEND signed ${LORVANE_PACKAGE_DIR}/lorvane.exe)
  foreach(dll IN LISTS LORVANE_QT_DLLS)
    lorvane_stage_binary(${LORVANE_WINDOWS_BIN}/${dll} ${dll})
  endforeach()
  foreach(dll IN LISTS LORVANE_MINGW_DLLS)
    get_filename_component(name ${dll} NAME)
    lorvane_stage_binary(${LORVANE_WINDOWS_BIN}/${name} ${name})
  endforeach()
  foreach(plugin IN LISTS LORVANE_QT_PLUGINS)
    lorvane_stage_binary(${LORVANE_WINDOWS_BIN}/${plugin} ${plugin})
  endforeach()
  foreach(qm IN LISTS LORVANE_TRANSLATION_FILES LORVANE_QT_TRANSLATION_FILES)
    get_filename_component(name ${qm} NAME)
    lorvane_stage_file(${qm} translations/${name})
  endforeach()
endif()
foreach(name IN LISTS LORVANE_LICENCE_FILES)
  lorvane_stage_file(${licences_dir}/${name} licenses/${name})
endforeach()
lorvane_stage_file(${CMAKE_SOURCE_DIR}/packaging/windows/README.txt README.txt)
# The installer's icon (Apps & features, the Start menu), not an installed file.
lorvane_stage_file(${LORVANE_WINDOWS_ICON} lorvane.ico)

set(sign_script_options
    -DOSSLSIGNCODE=${LORVANE_OSSLSIGNCODE} -DSITE=${ProductWebSite}/
    -DCERTIFICATE=${LORVANE_SIGN_CERTIFICATE} -DPASSWORD_FILE=${LORVANE_SIGN_PASSWORD_FILE}
    -DTIMESTAMP_URL=${LORVANE_SIGN_TIMESTAMP_URL})
if(LORVANE_SIGN_CERTIFICATE)
  list(JOIN signed "|" signed_list)
  list(APPEND stage_commands
       COMMAND ${CMAKE_COMMAND} ${sign_script_options} -DPROGRAMS=${signed_list}
               -P ${CMAKE_SOURCE_DIR}/cmake/WindowsMsi.cmake)
endif()
add_custom_command(
  OUTPUT ${staged}
  ${stage_commands}
  DEPENDS ${stage_depends} ${CMAKE_SOURCE_DIR}/cmake/WindowsMsi.cmake
  COMMENT "Stripping the Windows release files into ${LORVANE_PACKAGE_DIR} (symbols: ${LORVANE_SYMBOLS_DIR})"
  VERBATIM)
add_custom_target(lorvane_windows_package ALL DEPENDS ${staged})
add_dependencies(lorvane_windows_package lorvane_windows_icon)
if(LORVANE_BUILD_GUI)
  add_dependencies(lorvane_windows_package lorvane_windows_runtime lorvane_translations)
endif()

set(LORVANE_WINDOWS_ZIP ${CMAKE_BINARY_DIR}/lorvane-cli-${PROJECT_VERSION}-windows-x64.zip)
set(zip_folder ${CMAKE_BINARY_DIR}/windows-zip)
set(zip_files lorvane-cli.exe README.txt)
foreach(name IN LISTS LORVANE_CLI_LICENCE_FILES)
  list(APPEND zip_files licenses/${name})
endforeach()
set(zip_commands)
foreach(file IN LISTS zip_files)
  list(APPEND zip_commands COMMAND ${CMAKE_COMMAND} -E copy ${LORVANE_PACKAGE_DIR}/${file} ${zip_folder}/${file})
endforeach()
add_custom_command(
  OUTPUT ${LORVANE_WINDOWS_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${zip_folder}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${zip_folder}/licenses
  ${zip_commands}
  COMMAND ${CMAKE_COMMAND} -E chdir ${zip_folder}
          ${CMAKE_COMMAND} -E tar cf ${LORVANE_WINDOWS_ZIP} --format=zip ${zip_files}
  DEPENDS ${staged}
  COMMENT "Packing lorvane-cli.exe for Windows"
  VERBATIM)
add_custom_target(lorvane_windows_zip ALL DEPENDS ${LORVANE_WINDOWS_ZIP})

# The installer of the window program and the command line, with the DLLs and plug-ins
# the window program loads (cmake/WindowsRuntime.cmake), built by msitools' wixl from
# packaging/windows/lorvane.wxs.in through cmake/WindowsMsi.cmake.
if(LORVANE_BUILD_GUI)
  find_program(LORVANE_WIXL wixl REQUIRED)
  find_program(LORVANE_MSIBUILD msibuild REQUIRED)
  find_program(LORVANE_MSIINFO msiinfo REQUIRED)
  set(LORVANE_MSI ${CMAKE_BINARY_DIR}/Lorvane-${PROJECT_VERSION}-x64.msi)
  set(LORVANE_MSI_UPGRADE_CODE 6A0F3C52-8E4B-4D8A-9B31-2C6E0F7D4A19)
  # A component for each file but the two programs (which the .wxs names), grouped by
  # folder; a component's GUID stays the same from one build to the next.
  set(LORVANE_MSI_COMPONENTS "")
  set(LORVANE_MSI_COMPONENT_REFS "")
  set(files)
  foreach(dll IN LISTS LORVANE_QT_DLLS LORVANE_MINGW_DLLS)
    get_filename_component(name ${dll} NAME)
    list(APPEND files ${name})
  endforeach()
  list(APPEND files ${LORVANE_QT_PLUGINS} README.txt)
  foreach(qm IN LISTS LORVANE_TRANSLATION_FILES LORVANE_QT_TRANSLATION_FILES)
    get_filename_component(name ${qm} NAME)
    list(APPEND files translations/${name})
  endforeach()
  foreach(name IN LISTS LORVANE_LICENCE_FILES)
    list(APPEND files licenses/${name})
  endforeach()
  set(folders "")
  foreach(file IN LISTS files)
    get_filename_component(folder ${file} DIRECTORY)
    list(APPEND folders "${folder}")
  endforeach()
  list(REMOVE_DUPLICATES folders)
  foreach(folder IN LISTS folders)
    if(folder)
      string(MAKE_C_IDENTIFIER "folder_${folder}" folder_id)
      string(APPEND LORVANE_MSI_COMPONENTS "          <Directory Id=\"${folder_id}\" Name=\"${folder}\">\n")
    endif()
    foreach(file IN LISTS files)
      get_filename_component(file_folder ${file} DIRECTORY)
      if(NOT "${file_folder}" STREQUAL "${folder}")
        continue()
      endif()
      get_filename_component(name ${file} NAME)
      string(MAKE_C_IDENTIFIER ${file} id)
      string(UUID guid NAMESPACE ${LORVANE_MSI_UPGRADE_CODE} NAME ${file} TYPE SHA1 UPPER)
      string(APPEND LORVANE_MSI_COMPONENTS
        "            <Component Id=\"${id}\" Guid=\"${guid}\" Win64=\"yes\">\n"
        "              <File Id=\"${id}\" Name=\"${name}\" Source=\"$(var.Source)/${file}\" KeyPath=\"yes\"/>\n"
        "            </Component>\n")
      string(APPEND LORVANE_MSI_COMPONENT_REFS "      <ComponentRef Id=\"${id}\"/>\n")
    endforeach()
    if(folder)
      string(APPEND LORVANE_MSI_COMPONENTS "          </Directory>\n")
    endif()
  endforeach()
  set(LORVANE_MSI_WXS ${CMAKE_BINARY_DIR}/lorvane.wxs)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/lorvane.wxs.in ${LORVANE_MSI_WXS} @ONLY)
  set(LORVANE_MSI_SCRIPT_OPTIONS
      -DWXS=${LORVANE_MSI_WXS} -DWIXL=${LORVANE_WIXL} -DMSIBUILD=${LORVANE_MSIBUILD})
  add_custom_command(
    OUTPUT ${LORVANE_MSI}
    COMMAND ${CMAKE_COMMAND} ${LORVANE_MSI_SCRIPT_OPTIONS} ${sign_script_options}
            -DSOURCE=${LORVANE_PACKAGE_DIR} -DVERSION=${LORVANE_MSI_VERSION} -DOUTPUT=${LORVANE_MSI}
            -P ${CMAKE_SOURCE_DIR}/cmake/WindowsMsi.cmake
    DEPENDS ${LORVANE_MSI_WXS} ${staged} ${LORVANE_WINDOWS_ICON} ${CMAKE_SOURCE_DIR}/cmake/WindowsMsi.cmake
    COMMENT "Building the installer Lorvane-${PROJECT_VERSION}-x64.msi"
    VERBATIM)
  add_custom_target(lorvane_windows_msi ALL DEPENDS ${LORVANE_MSI})
  add_dependencies(lorvane_windows_msi lorvane_windows_package lorvane_windows_icon)

  # The installer's test builds installers of other versions from the same files, signed
  # with a certificate of its own:
  #   windows-msi.sh SOURCE VERSION OUTPUT [CERTIFICATE PASSWORD-FILE]
  set(LORVANE_MSI_MAKER ${CMAKE_BINARY_DIR}/windows-msi.sh)
  list(JOIN LORVANE_MSI_SCRIPT_OPTIONS " " script_options)
  file(WRITE ${LORVANE_MSI_MAKER}
    "#!/bin/sh\n"
    "# Written by cmake/WindowsPackage.cmake: builds an installer from a package folder,\n"
    "# signed when a PKCS#12 certificate (and a file with its password) is given.\n"
    "exec '${CMAKE_COMMAND}' ${script_options} -DOSSLSIGNCODE='${LORVANE_OSSLSIGNCODE}' -DSITE='${ProductWebSite}/' \\\n"
    "  -DSOURCE=\"$1\" -DVERSION=\"$2\" -DOUTPUT=\"$3\" -DCERTIFICATE=\"$4\" -DPASSWORD_FILE=\"$5\" \\\n"
    "  -DPROGRAMS=\"\${4:+$1/lorvane.exe|$1/lorvane-cli.exe}\" -P '${CMAKE_SOURCE_DIR}/cmake/WindowsMsi.cmake'\n")

  # The winget manifests of this installer, its ProductCode and SHA-256 read from it.
  set(LORVANE_WINGET_DIR ${CMAKE_BINARY_DIR}/winget)
  set(winget_outputs)
  foreach(kind "" .installer .locale.en-US)
    list(APPEND winget_outputs ${LORVANE_WINGET_DIR}/Quillory.Lorvane${kind}.yaml)
  endforeach()
  add_custom_command(
    OUTPUT ${winget_outputs}
    COMMAND ${CMAKE_COMMAND} -DMSI=${LORVANE_MSI} -DMSIINFO=${LORVANE_MSIINFO}
            -DTEMPLATES=${CMAKE_SOURCE_DIR}/packaging/windows/winget -DOUTPUT=${LORVANE_WINGET_DIR}
            -DVERSION=${LORVANE_MSI_VERSION} -DSITE=${ProductWebSite} -DMAKER_SITE=${MakerWebSite}
            -DMSI_ADDRESS=${ProductWebSite}/download/Lorvane-${PROJECT_VERSION}-x64.msi
            -P ${CMAKE_SOURCE_DIR}/cmake/WindowsWinget.cmake
    DEPENDS ${LORVANE_MSI} ${CMAKE_SOURCE_DIR}/cmake/WindowsWinget.cmake
            ${CMAKE_SOURCE_DIR}/packaging/windows/winget/Quillory.Lorvane.yaml.in
            ${CMAKE_SOURCE_DIR}/packaging/windows/winget/Quillory.Lorvane.installer.yaml.in
            ${CMAKE_SOURCE_DIR}/packaging/windows/winget/Quillory.Lorvane.locale.en-US.yaml.in
    COMMENT "Writing the winget manifests of Lorvane-${PROJECT_VERSION}-x64.msi"
    VERBATIM)
  add_custom_target(lorvane_windows_winget ALL DEPENDS ${winget_outputs})
endif()
