# The release and the Debian package: `cpack -G DEB` (or the `package` target) in the
# build folder writes lorvane_<version>-<release>_<arch>.deb from what `cmake --install`
# puts in place, with the libraries it needs computed from the programs themselves.
set(LORVANE_RELEASE_DATE 2026-12-15)
set(LORVANE_PACKAGE_RELEASE 1)
set(LORVANE_MAINTAINER "Quillory <lorvane@quillory.com>")

# The release date as the change log, the manual pages and the licence want it.
string(SUBSTRING ${LORVANE_RELEASE_DATE} 0 4 LORVANE_RELEASE_YEAR)
execute_process(COMMAND date -u -d ${LORVANE_RELEASE_DATE} +%s
                OUTPUT_VARIABLE LORVANE_RELEASE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C
                        date -u -d ${LORVANE_RELEASE_DATE} "+%a, %d %b %Y %H:%M:%S +0000"
                OUTPUT_VARIABLE LORVANE_RELEASE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lorvane)
set(CPACK_PACKAGE_VENDOR Quillory)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${LORVANE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "find and remove Flash cookies")
# Debian's lines of the long description are at most 80 characters with the leading space.
set(CPACK_PACKAGE_DESCRIPTION
    "Lorvane finds and removes Flash cookies: the Local Shared Objects (.sol
files) that Adobe Flash Player keeps per web site. It shows them grouped by
web domain, deletes all but those of the domains on its ignore list, and can
clean by itself at every log-on.

This package holds the window program lorvane and the command-line program
lorvane-cli, for scripts and headless machines.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${LORVANE_PACKAGE_RELEASE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${LORVANE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ProductWebSite}/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
if(LORVANE_BUILD_GUI)
  # What the window program loads rather than links, so dpkg-shlibdeps cannot see it: Qt's
  # display plug-ins; the Tahoma-like font it prefers; and Qt's own translations (the
  # standard buttons of its message boxes). (Qt WebEngine's helper process comes with the
  # WebEngine library's own dependencies.)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine, qt6-translations-l10n")
endif()
include(CPack)
