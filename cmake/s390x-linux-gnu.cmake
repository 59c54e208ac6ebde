# Cross toolchain for big-endian 64-bit IBM Z Linux (s390x) with Debian's
# g++-s390x-linux-gnu.
set(MORVANE_CROSS_TRIPLET s390x-linux-gnu)
set(MORVANE_CROSS_PROCESSOR s390x)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-s390x -L /usr/s390x-linux-gnu)
