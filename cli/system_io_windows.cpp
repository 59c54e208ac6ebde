// SPDX-License-Identifier: MIT
#include "system_io.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cerrno>
#include <cstdio>

namespace morvane::tool {

namespace {

std::string toUtf8(std::wstring_view text) {
    const auto length = static_cast<int>(text.size());
    std::string out(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text.data(), length,
                                                                 nullptr, 0, nullptr, nullptr)),
                    '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, out.data(), static_cast<int>(out.size()),
                        nullptr, nullptr);
    return out;
}

std::wstring toUtf16(std::string_view text) {
    const auto length = static_cast<int>(text.size());
    std::wstring out(
        static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0)),
        L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), length, out.data(), static_cast<int>(out.size()));
    return out;
}

// The console behind a standard stream, or nothing when the stream goes to a
// file or a pipe.
HANDLE consoleOf(DWORD stream) {
    const HANDLE handle = GetStdHandle(stream);
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

// A stream that is no console is written in binary mode: "\n" stays "\n".
std::FILE* binary(std::FILE* stream) {
    static const bool once = [] {
        _setmode(_fileno(stdout), _O_BINARY);
        _setmode(_fileno(stderr), _O_BINARY);
        return true;
    }();
    (void)once;
    return stream;
}

bool writeTo(DWORD stream, std::FILE* file, std::string_view text) {
    if (const HANDLE console = consoleOf(stream)) {
        // What is still buffered goes first, in order.
        if (std::fflush(file) != 0)
            return false;
        const std::wstring wide = toUtf16(text);
        DWORD written = 0;
        if (WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written,
                          nullptr) &&
            written == wide.size())
            return true;
        errno = EIO;
        return false;
    }
    return std::fwrite(text.data(), 1, text.size(), binary(file)) == text.size();
}

} // namespace

std::vector<std::string> commandArguments(int, char*[]) {
    int count = 0;
    LPWSTR* const wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide != nullptr && i < count; ++i)
        arguments.push_back(toUtf8(wide[i]));
    LocalFree(wide);
    return arguments;
}

bool writeStandardOutput(std::string_view text) {
    return writeTo(STD_OUTPUT_HANDLE, stdout, text);
}

bool closeStandardOutput() {
    return std::fflush(stdout) == 0 && std::fclose(stdout) == 0;
}

void writeStandardError(std::string_view text) {
    writeTo(STD_ERROR_HANDLE, stderr, text);
}

} // namespace morvane::tool
