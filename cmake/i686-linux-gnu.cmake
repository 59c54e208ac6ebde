# Cross toolchain for 32-bit x86 Linux (i386) with Debian's g++-i686-linux-gnu,
# the same code as g++ -m32, which installs beside g++-aarch64-linux-gnu where
# g++-multilib does not.
set(MORVANE_CROSS_TRIPLET i686-linux-gnu)
set(MORVANE_CROSS_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-i386 -L /usr/i686-linux-gnu)
