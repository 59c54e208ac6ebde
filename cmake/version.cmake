# The program's version, read before project() by every build of the project
# (the main one and the cross builds): the table tool's --version, the
# window's application version and the AppStream release. debian/changelog
# keeps the Debian package's own version.
set(MORVANE_VERSION 1.0.0.0)

# The programs' sources take it from morvane/version.h (morvane::version),
# written into the build tree: add MORVANE_VERSION_INCLUDE_DIR to a target's
# include directories.
set(MORVANE_VERSION_INCLUDE_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in
               ${MORVANE_VERSION_INCLUDE_DIR}/morvane/version.h @ONLY)
