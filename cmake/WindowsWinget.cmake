# Writes the winget manifests of a built installer (a script: cmake -D... -P):
#   MSI        the installer, whose ProductCode (read with msitools' msiinfo) and SHA-256
#              the installer manifest names
#   MSIINFO    msiinfo
#   TEMPLATES  packaging/windows/winget, with the manifests' *.yaml.in
#   OUTPUT     the folder to write Quillory.Lorvane*.yaml into
#   VERSION, SITE, MAKER_SITE, MSI_ADDRESS   the version, the web sites, the installer's address
foreach(name MSI MSIINFO TEMPLATES OUTPUT VERSION SITE MAKER_SITE MSI_ADDRESS)
  if(NOT DEFINED ${name} OR "${${name}}" STREQUAL "")
    message(FATAL_ERROR "WindowsWinget.cmake: ${name} is not given")
  endif()
endforeach()
execute_process(COMMAND ${MSIINFO} export ${MSI} Property
                RESULT_VARIABLE status OUTPUT_VARIABLE properties ERROR_VARIABLE error)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "msiinfo could not read ${MSI}: ${error}")
endif()
foreach(property ProductCode UpgradeCode)
  if(NOT properties MATCHES "\n${property}\t({[0-9A-F-]+})")
    message(FATAL_ERROR "${MSI} has no ${property}")
  endif()
  set(${property} ${CMAKE_MATCH_1})
endforeach()
set(PRODUCT_CODE ${ProductCode})
set(UPGRADE_CODE ${UpgradeCode})
file(SHA256 ${MSI} SHA256)
string(TOUPPER ${SHA256} SHA256)
file(REMOVE_RECURSE ${OUTPUT})
file(GLOB templates ${TEMPLATES}/*.yaml.in)
foreach(template IN LISTS templates)
  get_filename_component(name ${template} NAME)
  string(REGEX REPLACE "\\.in$" "" name ${name})
  configure_file(${template} ${OUTPUT}/${name} @ONLY)
endforeach()
