// SPDX-License-Identifier: MIT
#include "system_io.h"

#include <windows.h>

#include <shellapi.h>

#include <cerrno>

namespace morvane::tool {

namespace {

// The size goes beside each text, which need not end with a NUL.
std::string toUtf8(std::wstring_view text) {
    std::string out(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text.data(),
                                                                 static_cast<int>(text.size()),
                                                                 nullptr, 0, nullptr, nullptr)),
                    '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(),
                        static_cast<int>(out.size()), nullptr, nullptr);
    return out;
}

std::wstring toUtf16(std::string_view text) {
    std::wstring out(static_cast<std::size_t>(MultiByteToWideChar(
                         CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0)),
                     L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(),
                        static_cast<int>(out.size()));
    return out;
}

// The errno of a failed write, so that the tool says what Linux says (the C
// runtime calls a pipe whose reader has gone an invalid argument). Windows
// answers such a pipe with ERROR_NO_DATA, Wine with ERROR_PIPE_NOT_CONNECTED.
int errnoOf(DWORD error) {
    switch (error) {
    case ERROR_NO_DATA:
    case ERROR_PIPE_NOT_CONNECTED:
    case ERROR_BROKEN_PIPE:
        return EPIPE;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_INVALID_HANDLE:
    case ERROR_ACCESS_DENIED:
        return EBADF;
    default:
        return EIO;
    }
}

// Standard output and error are written with the system's calls, past the
// C runtime and its newline translation: a console gets the text's
// characters, a file or a pipe its bytes.
bool writeTo(DWORD stream, std::string_view text) {
    const HANDLE handle = GetStdHandle(stream);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        errno = EBADF;
        return false;
    }
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode)) {
        const std::wstring wide = toUtf16(text);
        DWORD written = 0;
        if (WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written,
                          nullptr) &&
            written == wide.size())
            return true;
        errno = errnoOf(GetLastError());
        return false;
    }
    while (!text.empty()) {
        DWORD written = 0;
        if (!WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) ||
            written == 0) {
            errno = errnoOf(GetLastError());
            return false;
        }
        text.remove_prefix(written);
    }
    return true;
}

} // namespace

std::vector<std::string> commandArguments(int, char*[]) {
    int count = 0;
    LPWSTR* const wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide != nullptr && i < count; ++i)
        arguments.push_back(toUtf8(wide[i]));
    LocalFree(static_cast<HLOCAL>(wide));
    return arguments;
}

bool writeStandardOutput(std::string_view text) {
    return writeTo(STD_OUTPUT_HANDLE, text);
}

// Every write went to the system unbuffered: nothing is left to fail.
bool closeStandardOutput() {
    return true;
}

void writeStandardError(std::string_view text) {
    writeTo(STD_ERROR_HANDLE, text);
}

} // namespace morvane::tool
