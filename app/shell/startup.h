// SPDX-License-Identifier: MIT
#pragma once

#include "shell/theme_registry.h"

#include <QString>

#include <optional>

// Why no window can be opened here, when Qt's platform (QT_QPA_PLATFORM, or the
// default) needs an X11 or Wayland display and the environment names none.
std::optional<QString> missingDisplay();

// The program's entry routine: starts the application, applies the theme
// "Aqua Graphite", creates Form1, runs the event loop and shuts down. Returns
// the exit status: 0 after the window was closed, 1 when start-up failed.
// themesFolder is where the themes are read from (tests use their own).
int Morvane(int& argc, char** argv, const QString& themesFolder = ThemeRegistry::embeddedFolder());
