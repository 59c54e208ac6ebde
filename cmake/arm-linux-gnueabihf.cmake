# Cross toolchain for 32-bit ARM Linux (armhf) with Debian's
# g++-arm-linux-gnueabihf.
set(MORVANE_CROSS_TRIPLET arm-linux-gnueabihf)
set(MORVANE_CROSS_PROCESSOR arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -L /usr/arm-linux-gnueabihf)
