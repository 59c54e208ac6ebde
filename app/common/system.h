// SPDX-License-Identifier: MIT
// What the window asks of the operating system, one source file per system
// (system_posix.cpp, system_windows.cpp), chosen by common/CMakeLists.txt.
#pragma once

#include <QtGlobal>

class QFileInfo;

namespace morvane::system {

// Narrows where the libraries loaded from now on (Qt's plugins, the program's
// modules) and theirs are looked for to the program's own folder and the
// system's; never the current folder or PATH. Called first thing in main.
// POSIX: nothing to narrow (the loader never looks in the current folder).
void restrictLibrarySearch();

// Whether the window system is named by the environment (DISPLAY,
// WAYLAND_DISPLAY), which can then be missing. Windows: no, every program
// gets the desktop it was started on.
bool displayFromEnvironment();

// Whether no process with this number runs any more.
bool processIsGone(qint64 pid);

// Whether the file or folder belongs to the user running the program.
bool ownedByThisUser(const QFileInfo& file);

} // namespace morvane::system
