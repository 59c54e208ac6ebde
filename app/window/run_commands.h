// SPDX-License-Identifier: MIT
#pragma once

#include "morvane/sequence.h"

#include <QString>

class QAction;
class QObject;
class QToolButton;
class TForm1;

// A run command: the kind it runs, its handler, and the menu item and hidden
// button that share that handler. The handler numbers do not follow the
// roots. The menu and the buttons stand in the sequence menu's order
// (kindsInMenuOrder), the items captioned as it says.
struct RunCommand {
    // Members of the window, by type: named once, as clang-format versions
    // space a member pointer's declarator differently.
    using ItemMember = QAction* TForm1::*;
    using ButtonMember = QToolButton* TForm1::*;

    morvane::TSequenceKind kind;
    void (TForm1::*handler)(QObject*);
    ItemMember item;
    const char* itemName;
    ButtonMember button;
    const char* buttonName;
    const char* buttonCaption; // the catalogue's source text
};

// The caption of a command's hidden button, in the interface's language.
QString translatedButtonCaption(const RunCommand& command);

// The command that runs a kind.
const RunCommand& runCommand(morvane::TSequenceKind kind);

// The kind that a run handler runs.
morvane::TSequenceKind kindOf(void (TForm1::*handler)(QObject*));
