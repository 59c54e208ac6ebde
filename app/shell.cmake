qt_add_executable(Morvane main.cpp)
target_link_libraries(Morvane PRIVATE morvane_window)
install(TARGETS Morvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
