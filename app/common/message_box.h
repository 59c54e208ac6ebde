// SPDX-License-Identifier: MIT
#pragma once

#include <QMessageBox>
#include <QString>

#include <memory>

class QWidget;

// The language of a box's words, which sets the way it reads: the program's
// own Hebrew boxes right to left, the English ones (a handler's error
// report, start-up's last-resort report, a missing theme) left to right,
// whatever the application's direction.
enum class BoxWords { Hebrew, English };

// Every message box of the program, not yet shown: icon, title, and text as
// boxText shows it (so that the box fits a small screen), as plain text (a
// "<" of a file's name or an error's message is a character, never a tag),
// laid out as its words read, with one OK button (Qt's Hebrew translation
// names it in Hebrew). A parent, when given, owns it and has it stand above
// it. The screen fit of every window (keepWindowsOnScreen) bounds it as it
// is shown.
std::unique_ptr<QMessageBox> messageBox(QMessageBox::Icon icon, const QString& title,
                                        const QString& text, BoxWords words,
                                        QWidget* parent = nullptr);
