// SPDX-License-Identifier: MIT
#include "common/system.h"

#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace morvane::system {

// Answers the questions of common/system.h with POSIX calls.
void restrictLibrarySearch() {}

bool displayFromEnvironment() {
    return true;
}

bool processIsGone(qint64 pid) {
    // Signal 0 delivers nothing and only probes; a failure with EPERM means that the process
    // exists.
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

bool ownedByThisUser(const QFileInfo& file) {
    return file.ownerId() == uint(geteuid());
}

} // namespace morvane::system
