// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The application's title, as message boxes and the taskbar show it: the
// executable's file name without its folder, cut at the first ".", every
// character after the first in lower case.
QString applicationTitle(const QString& executablePath);
// The running program's title: that of its own executable.
QString runningApplicationTitle();
