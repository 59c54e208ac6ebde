// SPDX-License-Identifier: MIT
// A close(1) that fails with EIO without closing anything, as a file system
// that writes back only at close fails: a seccomp filter, for a child
// between fork and exec (the filter stays across exec).
#pragma once

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

namespace failing_close {

// The architecture seccomp reports for this CPU and ABI: a filter checks it
// first, since a syscall's number means something else under another one.
// 0 where this file knows none.
constexpr std::uint32_t auditArch() {
    [[maybe_unused]] constexpr bool little = std::endian::native == std::endian::little;
#if defined(__x86_64__) // x32 too: its numbers carry the x32 bit
    return AUDIT_ARCH_X86_64;
#elif defined(__i386__)
    return AUDIT_ARCH_I386;
#elif defined(__aarch64__)
    return little ? AUDIT_ARCH_AARCH64 : 0;
#elif defined(__arm__)
    return little ? AUDIT_ARCH_ARM : AUDIT_ARCH_ARMEB;
#elif defined(__s390x__)
    return AUDIT_ARCH_S390X;
#elif defined(__powerpc64__)
    return little ? AUDIT_ARCH_PPC64LE : AUDIT_ARCH_PPC64;
#elif defined(__powerpc__)
    return AUDIT_ARCH_PPC;
#elif defined(__riscv) && __riscv_xlen == 64
    return AUDIT_ARCH_RISCV64;
#elif defined(__mips__) && _MIPS_SIM == _ABI64
    return little ? AUDIT_ARCH_MIPSEL64 : AUDIT_ARCH_MIPS64;
#elif defined(__loongarch64) && defined(AUDIT_ARCH_LOONGARCH64)
    return AUDIT_ARCH_LOONGARCH64;
#else
    return 0;
#endif
}

// From here on, close(1) fails with EIO; every other call goes through.
// False, errno set, when the filter could not be installed.
inline bool failCloseOfStdout() {
    constexpr std::uint32_t arch = auditArch();
    if constexpr (arch == 0) {
        errno = ENOSYS;
        return false;
    }
    // The arguments are 64-bit in every ABI: the low half of the first is
    // its second word on a big-endian CPU.
    constexpr std::uint32_t firstArgument =
        offsetof(seccomp_data, args) + (std::endian::native == std::endian::big ? 4 : 0);
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, arch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_close, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, firstArgument),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, 1, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EIO),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// Why close(1) cannot be made to fail here, or "" when it can: tried in a
// child, so that this process keeps its close. Under qemu-user, for one,
// the emulator refuses every filter, as it runs the program's calls itself.
inline std::string whyCloseCannotFail() {
    if (auditArch() == 0)
        return "no seccomp architecture is known here for this CPU";
    const pid_t child = fork();
    if (child == 0)
        _exit(failCloseOfStdout() ? 0 : errno & 0x7f);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return "the child that tries a seccomp filter did not end";
    if (WEXITSTATUS(status) == 0)
        return {};
    return std::string("this system refuses a seccomp filter: ") + strerror(WEXITSTATUS(status));
}

} // namespace failing_close
