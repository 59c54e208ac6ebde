// SPDX-License-Identifier: MIT
// The Windows side of the table tool's byte-for-byte comparison: each case
// of a batch run as a process of morvane-table.exe (beside this program),
// with its command line quoted as Windows programs read theirs and its
// standard output and error sent to files, as a user's redirection sends
// them. Reads a batch of cases from standard input and prints each case's
// run (tests/support/table_cases.h), as table_batch prints it on Linux.
// Windows has no fork: a process per case is the only way to give each a
// fresh start.
#include "morvane/utf8.h"
#include "table_cases.h"

#include <windows.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

std::wstring toUtf16(const std::string& utf8) {
    const auto length = static_cast<int>(utf8.size());
    std::wstring out(
        static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0)),
        L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, out.data(), static_cast<int>(out.size()));
    return out;
}

// One argument in quotes, its quotes and the backslashes before them
// escaped, as CommandLineToArgvW and the C runtime take it apart.
void appendQuoted(std::wstring& line, const std::wstring& arg) {
    line += L" \"";
    std::size_t backslashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        line.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    line.append(2 * backslashes, L'\\');
    line += L'"';
}

// A scratch file that the tool inherits as a standard stream.
HANDLE scratchFile(const std::wstring& path) {
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherited,
                       CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE,
                       nullptr);
}

bool empty(HANDLE file) {
    return SetFilePointer(file, 0, nullptr, FILE_BEGIN) == 0 && SetEndOfFile(file);
}

std::string contents(HANDLE file) {
    std::string text;
    if (SetFilePointer(file, 0, nullptr, FILE_BEGIN) != 0)
        return text;
    char buffer[4096];
    DWORD n = 0;
    while (ReadFile(file, buffer, sizeof buffer, &n, nullptr) && n > 0)
        text.append(buffer, n);
    return text;
}

struct Scratch {
    HANDLE out;
    HANDLE err;
};

// Runs the tool once; false when it could not be started.
bool runCase(const std::wstring& tool, const std::vector<std::string>& args, Scratch scratch) {
    std::wstring line = L"\"" + tool + L"\"";
    for (const std::string& arg : args)
        appendQuoted(line, toUtf16(morvane::validUtf8(arg)));
    if (!empty(scratch.out) || !empty(scratch.err)) {
        std::cerr << "table_runs: cannot empty the scratch files\n";
        return false;
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = scratch.out;
    startup.hStdError = scratch.err;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(tool.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process))
        return false;
    DWORD status = 0;
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);

    printCaseHead(args);
    const std::string out = contents(scratch.out);
    std::fwrite(out.data(), 1, out.size(), stdout);
    printCaseTail(contents(scratch.err), static_cast<int>(status));
    return true;
}

} // namespace

int main() {
    std::wstring folder(MAX_PATH, L'\0');
    folder.resize(GetModuleFileNameW(nullptr, folder.data(), MAX_PATH));
    folder.resize(folder.rfind(L'\\') + 1);
    const std::wstring tool = folder + L"morvane-table.exe";
    // Each batch's own scratch files: batches run side by side.
    const std::wstring scratchName =
        folder + L"table_runs." + std::to_wstring(GetCurrentProcessId());
    const Scratch scratch{scratchFile(scratchName + L".out"), scratchFile(scratchName + L".err")};
    if (scratch.out == INVALID_HANDLE_VALUE || scratch.err == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError(); // before the stream's own calls
        std::cerr << "table_runs: cannot make scratch files (error " << error << ")\n";
        return 2;
    }
    const auto cases = readTableCases();
    if (!cases) {
        std::cerr << "table_runs: a case ends early\n";
        return 2;
    }
    for (const std::vector<std::string>& args : *cases)
        if (!runCase(tool, args, scratch)) {
            const DWORD error = GetLastError();
            std::cerr << "table_runs: cannot run morvane-table.exe (error " << error << ")\n";
            return 2;
        }
    return 0;
}
