// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <string>
#include <string_view>

// Text across the line between the engine and Qt. The engine's texts (ratios,
// formulas, reports, the kinds' names, the captions) are UTF-8 in std::string
// and std::string_view, as are the C++ library's (what(), a source location);
// Qt's are QString. The results list, which includes nothing of the app,
// converts its own cells; file names and terminal output keep the system's
// encoding.

inline QString fromEngineText(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

inline std::string toEngineText(const QString& text) {
    return text.toStdString(); // UTF-8
}
