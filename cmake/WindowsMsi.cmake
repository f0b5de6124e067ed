# Signs the programs and builds the Windows installer from a folder of the files to
# install (a script, run by the build and by the installer's test as
# "cmake -D... -P cmake/WindowsMsi.cmake"):
#   PROGRAMS  optional: programs to sign in place, separated by "|" (needs CERTIFICATE)
#   WXS       optional: the installer's description (packaging/windows/lorvane.wxs.in,
#             filled in); with it the installer is built, and signed with CERTIFICATE
#   SOURCE    the folder of the files to install (the build's "package" folder)
#   VERSION   the installer's version, MAJOR.MINOR.PATCH
#   OUTPUT    the .msi to write
#   WIXL, MSIBUILD   msitools' programs
#   CERTIFICATE      optional: a PKCS#12 file (.pfx/.p12) with the code-signing key and
#                    certificate
#   PASSWORD_FILE    optional: a file whose first line is the certificate's password
#   TIMESTAMP_URL    optional: an RFC 3161 time-stamping server for the signatures
#   OSSLSIGNCODE     osslsigncode, when CERTIFICATE is given
#   SITE             the product's web address, named in the signatures
if(WXS)
  foreach(name SOURCE VERSION OUTPUT WIXL MSIBUILD)
    if(NOT DEFINED ${name} OR "${${name}}" STREQUAL "")
      message(FATAL_ERROR "WindowsMsi.cmake: ${name} is not given")
    endif()
  endforeach()
  if(NOT VERSION MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+$")
    message(FATAL_ERROR "WindowsMsi.cmake: the installer's version must be MAJOR.MINOR.PATCH, not '${VERSION}'")
  endif()
endif()
# PROGRAMS may be separated by "|" (a build command's arguments cannot hold ";").
string(REPLACE "|" ";" PROGRAMS "${PROGRAMS}")
if(PROGRAMS AND NOT CERTIFICATE)
  message(FATAL_ERROR "WindowsMsi.cmake: PROGRAMS to sign, but no CERTIFICATE")
endif()

# Signs FILE in place with the certificate.
function(sign file description)
  set(password_options)
  if(PASSWORD_FILE)
    set(password_options -readpass ${PASSWORD_FILE})
  endif()
  set(timestamp_options)
  if(TIMESTAMP_URL)
    set(timestamp_options -ts ${TIMESTAMP_URL})
  endif()
  execute_process(
    COMMAND ${OSSLSIGNCODE} sign -pkcs12 ${CERTIFICATE} ${password_options} -h sha256
            -n ${description} -i ${SITE} ${timestamp_options} -in ${file} -out ${file}.signed
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    file(REMOVE ${file}.signed)
    message(FATAL_ERROR "Signing ${file} failed:\n${output}")
  endif()
  file(RENAME ${file}.signed ${file})
endfunction()

if(CERTIFICATE)
  if(NOT EXISTS ${CERTIFICATE})
    message(FATAL_ERROR "The signing certificate ${CERTIFICATE} does not exist")
  endif()
  if(NOT OSSLSIGNCODE)
    message(FATAL_ERROR "Signing needs osslsigncode (tools/deps installs it)")
  endif()
  if(NOT SITE)
    message(FATAL_ERROR "WindowsMsi.cmake: SITE is not given")
  endif()
  foreach(program IN LISTS PROGRAMS)
    get_filename_component(name ${program} NAME)
    sign(${program} "Lorvane (${name})")
  endforeach()
endif()
if(NOT WXS)
  return()
endif()

# wixl takes the files by paths relative to the folder it runs in.
get_filename_component(OUTPUT ${OUTPUT} ABSOLUTE)
get_filename_component(WXS ${WXS} ABSOLUTE)
get_filename_component(output_folder ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${output_folder})
file(REMOVE ${OUTPUT})
# The installed size in KiB, for the "Apps & features" entry (the icon is no installed file).
file(GLOB_RECURSE files ${SOURCE}/*)
set(size 0)
foreach(file IN LISTS files)
  if(NOT file MATCHES "\\.ico$")
    file(SIZE ${file} file_size)
    math(EXPR size "${size} + ${file_size}")
  endif()
endforeach()
math(EXPR size "(${size} + 1023) / 1024")
execute_process(
  COMMAND ${WIXL} --arch x64 -D Version=${VERSION} -D Source=. -D SizeKiB=${size} --output ${OUTPUT} ${WXS}
  WORKING_DIRECTORY ${SOURCE}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0 OR NOT EXISTS ${OUTPUT})
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "wixl failed on ${WXS}:\n${output}")
endif()
# wixl has no component conditions: the log-on entry's component is installed only when
# the user had one.
execute_process(
  COMMAND ${MSIBUILD} ${OUTPUT} -q
          "UPDATE `Component` SET `Condition` = 'LOGONENTRY' WHERE `Component` = 'LogonEntry'"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "msibuild could not set the log-on entry's condition in ${OUTPUT}:\n${output}")
endif()

if(CERTIFICATE)
  sign(${OUTPUT} "Lorvane ${VERSION}")
endif()
