# The program's version, read before project() by every build of the project
# (the main one and the aarch64 cross build): the table tool's --version, the
# window's application version and the AppStream release. debian/changelog
# keeps the Debian package's own version.
set(MORVANE_VERSION 1.0.0.0)
