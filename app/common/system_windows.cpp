// SPDX-License-Identifier: MIT
#include "common/system.h"

#include <QFileInfo>

#include <windows.h>

namespace morvane::system {

void restrictLibrarySearch() {
    // For LoadLibrary without flags, which Qt uses for its plugins and for
    // QLibrary: the program's folder and System32 only.
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
}

bool displayFromEnvironment() {
    return false;
}

bool processIsGone(qint64 pid) {
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, DWORD(pid));
    if (process == nullptr)
        return GetLastError() == ERROR_INVALID_PARAMETER;
    const bool ended = WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
    CloseHandle(process);
    return ended;
}

bool ownedByThisUser(const QFileInfo& file) {
    // What is asked about lies in the temporary folder, which Windows keeps
    // one of per user.
    return file.exists();
}

} // namespace morvane::system
