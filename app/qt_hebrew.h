// SPDX-License-Identifier: MIT
#pragma once

class QCoreApplication;

// Loads Qt's own Hebrew texts (qtbase_he: standard buttons, the fields'
// context menu, the file dialog, the role names a screen reader speaks),
// whatever the user's locale: the window is Hebrew only. Returns whether the
// translations were found. The application's direction becomes right to
// left with them.
bool loadQtHebrew(QCoreApplication& application);
