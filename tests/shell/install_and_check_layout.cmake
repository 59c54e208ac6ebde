# Installs the build into ROOT (emptied first) and checks what landed there:
# the programs, the lower-case link, the print and SVG modules, the desktop entry,
# the icons and the AppStream metainfo, all under APP_ID.
file(REMOVE_RECURSE ${ROOT})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${ROOT}
  RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(expected
  bin/Morvane
  bin/morvane
  bin/morvane-table
  ${LIBDIR}/morvane/morvane_print.so
  ${LIBDIR}/morvane/morvane_svg.so
  share/applications/${APP_ID}.desktop
  share/metainfo/${APP_ID}.metainfo.xml
  share/icons/hicolor/scalable/apps/${APP_ID}.svg)
foreach(size 16 32 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(path IN LISTS expected)
  if(NOT EXISTS ${ROOT}/${path})
    message(SEND_ERROR "not installed: ${path}")
  endif()
endforeach()

if(NOT IS_SYMLINK ${ROOT}/bin/morvane)
  message(SEND_ERROR "bin/morvane is not a link")
else()
  file(READ_SYMLINK ${ROOT}/bin/morvane target)
  if(NOT target STREQUAL "Morvane")
    message(SEND_ERROR "bin/morvane points to '${target}', not to Morvane beside it")
  endif()
endif()

# The desktop entry must start the installed program and name the installed icon.
file(STRINGS ${ROOT}/share/applications/${APP_ID}.desktop entry)
foreach(line IN LISTS entry)
  if(line MATCHES "^Exec=([^ ]+)" AND NOT EXISTS ${ROOT}/bin/${CMAKE_MATCH_1})
    message(SEND_ERROR "Exec names '${CMAKE_MATCH_1}', which is not installed")
  endif()
  if(line MATCHES "^Icon=(.+)" AND NOT CMAKE_MATCH_1 STREQUAL APP_ID)
    message(SEND_ERROR "Icon names '${CMAKE_MATCH_1}', the icons are installed as '${APP_ID}'")
  endif()
endforeach()
