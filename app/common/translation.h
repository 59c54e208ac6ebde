// SPDX-License-Identifier: MIT
#pragma once

class QCoreApplication;

// Loads Qt's own Hebrew texts (qtbase_he: standard buttons, the fields'
// context menu, the file dialog, the role names a screen reader speaks, and
// what it lacks from qtbase_he_extra), whatever the user's locale: the window
// is Hebrew only, and Hebrew becomes the default locale. Returns whether
// qtbase_he was found. (The program's own texts come from its catalogue,
// installed as the application starts: program_catalogue.cpp.)
bool loadQtHebrew(QCoreApplication& application);
