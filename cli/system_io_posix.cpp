// SPDX-License-Identifier: MIT
#include "system_io.h"

#include <cstdio>

namespace morvane::tool {

std::vector<std::string> commandArguments(int argc, char* argv[]) {
    // With argc 0 both ends are argv and the list is empty; with argc 3 it holds two arguments.
    return {argv + (argc > 0 ? 1 : 0), argv + argc};
}

bool writeStandardOutput(std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
}

bool closeStandardOutput() {
    // A failed flush skips fclose, leaving errno as the flush set it.
    return std::fflush(stdout) == 0 && std::fclose(stdout) == 0;
}

void writeStandardError(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
}

} // namespace morvane::tool
