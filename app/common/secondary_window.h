// SPDX-License-Identifier: MIT
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <Qt>

class QPushButton;
class QWidget;

// A window of the main window's own (the help, the chart): a dialog to the
// window manager, which keeps it above its owner (on X11 it is transient for
// it) and places it over it, with the buttons of a window of its own.
inline constexpr Qt::WindowFlags secondaryWindowFlags =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
    Qt::WindowCloseButtonHint;

// Gives such a window its object name and Hebrew title, the right-to-left
// direction and the program's icon. It never keeps the program running once
// the main window is closed, and Escape, the Close key or Ctrl+W (on every
// system) closes it; Ctrl+Q quits the program from it.
void setUpSecondaryWindow(QWidget& window, const QString& objectName, const QString& title);

// Keys of the owner window that act from this one too, as if pressed there:
// each triggers the owner's enabled action that has it (the main window's
// save, print, chart and quit, pressed in the help).
void forwardOwnerKeys(QWidget& window, const QList<QKeySequence>& keys);

// Its "סגור" button (object name "close"), which closes it; made where the
// window's other widgets are, so that it keeps its place in the tab order.
QPushButton* makeCloseButton(QWidget& window);
