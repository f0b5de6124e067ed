# The Windows build of the window program: every program goes to <build>/bin, beside the
# DLLs and plug-ins it loads, so that it runs there (under Wine for the tests) and the
# installer takes its files from one folder. Qt 6.4's qtbase has no windeployqt: the Qt
# DLLs, the plug-ins (the Windows and offscreen platforms, the Vista style, the Schannel
# TLS back-end without which HTTPS fails, the JPEG reader the artwork needs) and MinGW's
# C++ run-time DLLs are copied here.
set(LORVANE_WINDOWS_BIN ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${LORVANE_WINDOWS_BIN})

find_package(Qt6 REQUIRED COMPONENTS Core)
get_filename_component(LORVANE_QT_PREFIX ${Qt6_DIR}/../../.. ABSOLUTE)
# What the installed programs load (lorvane.exe); Qt6Test.dll only the tests.
set(LORVANE_QT_DLLS Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6Network.dll)
set(LORVANE_QT_PLUGINS platforms/qwindows.dll styles/qwindowsvistastyle.dll
    tls/qschannelbackend.dll imageformats/qjpeg.dll)
set(LORVANE_MINGW_DLLS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
  endif()
  list(APPEND LORVANE_MINGW_DLLS ${found})
endforeach()

set(copies)
set(copied)
foreach(dll IN LISTS LORVANE_QT_DLLS ITEMS Qt6Test.dll)
  list(APPEND copies ${LORVANE_QT_PREFIX}/bin/${dll})
  list(APPEND copied ${LORVANE_WINDOWS_BIN}/${dll})
endforeach()
list(APPEND copies ${LORVANE_MINGW_DLLS})
foreach(dll IN LISTS LORVANE_MINGW_DLLS)
  get_filename_component(name ${dll} NAME)
  list(APPEND copied ${LORVANE_WINDOWS_BIN}/${name})
endforeach()
set(commands COMMAND ${CMAKE_COMMAND} -E make_directory ${LORVANE_WINDOWS_BIN}
             COMMAND ${CMAKE_COMMAND} -E copy_if_different ${copies} ${LORVANE_WINDOWS_BIN})
foreach(plugin IN LISTS LORVANE_QT_PLUGINS ITEMS platforms/qoffscreen.dll)
  get_filename_component(folder ${plugin} DIRECTORY)
  list(APPEND commands
       COMMAND ${CMAKE_COMMAND} -E make_directory ${LORVANE_WINDOWS_BIN}/${folder}
       COMMAND ${CMAKE_COMMAND} -E copy_if_different ${LORVANE_QT_PREFIX}/plugins/${plugin}
               ${LORVANE_WINDOWS_BIN}/${folder})
  list(APPEND copies ${LORVANE_QT_PREFIX}/plugins/${plugin})
  list(APPEND copied ${LORVANE_WINDOWS_BIN}/${plugin})
endforeach()
add_custom_command(OUTPUT ${copied} ${commands} DEPENDS ${copies}
                   COMMENT "Copying the Qt and MinGW run-time DLLs and plug-ins" VERBATIM)
add_custom_target(lorvane_windows_runtime ALL DEPENDS ${copied})
