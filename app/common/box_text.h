// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// A text as a message box shows it so that the box fits on an 800 x 600
// screen: a long text keeps its beginning and end around "…", as many lines
// keep their first and last ones, long unbroken runs wrap, and control
// characters (NUL too) show as their visible pictures.
QString boxText(const QString& text);
