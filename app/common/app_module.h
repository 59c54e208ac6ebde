// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <variant>

// Parts of the window that bring a large Qt module of their own (QtSvg for
// the chart's SVG, QtPrintSupport for printing) are built as modules beside
// the program and loaded on their first use, so that starting the program
// does not map those libraries.

// The entry point named symbol of the module named module (e.g.
// "morvane_svg"), or why the module could not be loaded. A module stays
// loaded once found.
std::variant<QFunctionPointer, QString> moduleFunction(const char* module, const char* symbol);
