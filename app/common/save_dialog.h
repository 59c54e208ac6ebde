// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

// Where the save dialogs (CSV, PNG, SVG and the printout's PDF) open, and the
// file dialog they share. The program remembers the folder last saved into
// for as long as it runs, and nothing after it ends.

// The folder a save dialog opens in: the one last saved into in this run,
// else the Documents folder, else the home folder.
QString saveFolder();

// Remembers the folder of filePath, saved into just now; an empty path
// forgets it.
void rememberSaveFolder(const QString& filePath);

// Asks for the file to save to, in Qt's own file dialog over owner: it opens
// in saveFolder() offering baseName.suffix, with one filter "filterName
// (*.suffix)", and adds the suffix to a name given without one. Returns the
// path, its folder remembered, or an empty text when the user cancelled.
QString askSaveFileName(QWidget* owner, const QString& caption, const QString& baseName,
                        const QString& filterName, const QString& suffix);

// Qt's file dialog (the save dialogs', and the one the print dialog opens
// for its file) keeps its state (the folders visited, the view) in a
// settings file; this points that file into a temporary folder that goes
// when the program ends (and, when the program was killed, at the next
// run's first dialog: removeLeftDialogState). Called before any such dialog
// opens.
void keepDialogStateForThisRun();

// Removes the temporary folders of the dialogs' state that runs of the
// program which are gone left behind.
void removeLeftDialogState();
