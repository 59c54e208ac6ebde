// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <string>
#include <string_view>

// Text across the line between the engine and Qt. The engine's texts (ratios,
// formulas, reports, the kinds' names, the column captions) are UTF-8 in
// std::string and std::string_view, as are the C++ library's (what(), a
// source location, a type's name); Qt's are QString. Every crossing goes
// through these two, so none reads UTF-8 as Latin-1 or as the locale's
// encoding, and none reads a string_view past its end.
//
// (The results list, which includes nothing of the rest of the app, writes
// its cells and captions with QString::fromUtf8 itself; the program's own
// file names and terminal output keep the system's 8-bit encoding.)

inline QString fromEngineText(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

inline std::string toEngineText(const QString& text) {
    return text.toStdString(); // UTF-8
}
