// SPDX-License-Identifier: MIT
// Linked into the Windows builds of the test programs whose output is
// compared byte for byte with Linux's: their standard input and output in
// binary mode from the start, so that "\n" stays "\n" (and "\r" and "\x1A"
// in the input stay as they are), as on Linux.
#include <fcntl.h>
#include <io.h>

#include <cstdio>

namespace {

bool setBinary() noexcept {
    return _setmode(_fileno(stdin), _O_BINARY) != -1 && _setmode(_fileno(stdout), _O_BINARY) != -1;
}

[[maybe_unused]] const bool binaryStdio = setBinary();

} // namespace
