# Start-up, the theme and what the program carries for the desktop.
set(MORVANE_APP_ID org.morvane.Morvane)
set(MORVANE_PACKAGING ${PROJECT_SOURCE_DIR}/packaging)

add_library(morvane_shell STATIC
  startup.cpp startup.h
  startup_error.cpp startup_error.h
  theme_registry.cpp theme_registry.h
)
target_include_directories(morvane_shell PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(morvane_shell PUBLIC morvane_window)
target_compile_definitions(morvane_shell PRIVATE
  MORVANE_VERSION="${MORVANE_VERSION}" MORVANE_APP_ID="${MORVANE_APP_ID}")
qt_add_resources(morvane_shell themes PREFIX /themes BASE themes
  FILES themes/aqua-graphite.theme)
qt_add_resources(morvane_shell icons PREFIX /icons BASE ${MORVANE_PACKAGING}/icons
  FILES ${MORVANE_PACKAGING}/icons/morvane-16.png ${MORVANE_PACKAGING}/icons/morvane-32.png)

qt_add_executable(Morvane main.cpp)
target_link_libraries(Morvane PRIVATE morvane_shell)
# The tests read the ID from here.
set_target_properties(Morvane PROPERTIES MORVANE_APP_ID ${MORVANE_APP_ID})

# Installed layout: the program with a lower-case link, the desktop entry, the
# icon in the hicolor theme and the AppStream metainfo, all under one ID.
file(CREATE_LINK Morvane ${CMAKE_CURRENT_BINARY_DIR}/morvane SYMBOLIC)
configure_file(${MORVANE_PACKAGING}/${MORVANE_APP_ID}.metainfo.xml.in
  ${CMAKE_CURRENT_BINARY_DIR}/${MORVANE_APP_ID}.metainfo.xml @ONLY)

install(TARGETS Morvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/morvane DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${MORVANE_PACKAGING}/${MORVANE_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${MORVANE_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 32 64 128 256)
  install(FILES ${MORVANE_PACKAGING}/icons/morvane-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${MORVANE_APP_ID}.png)
endforeach()
install(FILES ${MORVANE_PACKAGING}/icons/morvane.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${MORVANE_APP_ID}.svg)
