// SPDX-License-Identifier: MIT
#pragma once

#include <QChar>
#include <QFont>
#include <QString>

class QCoreApplication;

// Loads Qt's own Hebrew texts (qtbase_he: standard buttons, the fields'
// context menu, the file dialog, the role names a screen reader speaks, and
// what it lacks from the program's own translation), whatever the user's
// locale: the window is Hebrew only, and Hebrew becomes the default locale.
// Returns whether qtbase_he was found. The application's direction becomes
// right to left with it.
bool loadQtHebrew(QCoreApplication& application);

// A text inside Hebrew text, kept as a left-to-right run (between U+2066 and
// U+2069): a number, a path, a reason in another language.
inline QString isolated(const QString& text) {
    return QChar(0x2066) + text + QChar(0x2069);
}

// A font of the named face at a pixel height. The window's faces are not on
// Linux: the font asks for the family fontconfig substitutes for Hebrew, and
// never for an empty one.
QFont faceFont(const QString& family, int pixelHeight, bool bold = false);
