// SPDX-License-Identifier: MIT
// What the table tool needs of the operating system, one source file per
// system (system_io_posix.cpp, system_io_windows.cpp), chosen by
// cli/CMakeLists.txt.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvane::tool {

// The arguments after the program's name, in UTF-8. Windows: from the
// program's UTF-16 command line (argv is in the ANSI code page there and
// loses what that code page cannot hold), and argc and argv are not read.
std::vector<std::string> commandArguments(int argc, char* argv[]);

// Writes the text to standard output, byte for byte into a file or a pipe
// (no newline translation), and on a Windows console as its characters, so
// that Hebrew and every separator show as themselves. False with errno set
// when the write fails.
bool writeStandardOutput(std::string_view text);

// Flushes and closes standard output where its writes are buffered (not on
// Windows), so that a failure of the last write is seen too. False with
// errno set when that fails.
bool closeStandardOutput();

// Writes the text to standard error as writeStandardOutput writes to
// standard output; a failure is ignored, as there is nowhere left to say it.
void writeStandardError(std::string_view text);

} // namespace morvane::tool
