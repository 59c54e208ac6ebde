# Cross toolchain for 64-bit Windows with Debian's MinGW-w64, its
# posix-threads compilers (g++-mingw-w64-x86-64-posix), whose C++ runtime
# has std::thread and std::mutex. Programs run under Wine
# (tests/windows/wine_check.sh).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(MORVANE_CROSS_TRIPLET x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${MORVANE_CROSS_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MORVANE_CROSS_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${MORVANE_CROSS_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${MORVANE_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
