# Cross toolchain for 64-bit ARM Linux with Debian's g++-aarch64-linux-gnu.
set(MORVANE_CROSS_TRIPLET aarch64-linux-gnu)
set(MORVANE_CROSS_PROCESSOR aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)
