// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>

class QApplication;
class QWidget;

// Every top-level window, box and dialog of the program fits the screen it
// opens on, frame included: the screen's available area (without a
// desktop's panels) bounds it.

// Nine tenths of room, what a window that would not fit its screen takes
// (the main window) or takes at most (the help window): the rest leaves room
// for whatever frame the window manager puts around it.
inline QSize nineTenths(const QSize& room) {
    return {room.width() * 9 / 10, room.height() * 9 / 10};
}

// The most a top-level window's client area may measure on its screen: the
// available area less the frame the window manager puts around it. Before
// the window is framed, the frame of framedLike (a framed window of the
// program) stands for it.
QSize screenRoom(const QWidget& window, const QWidget* framedLike = nullptr);

// Bounds a shown window, frame included, to its screen's available area:
// smaller where it is larger, moved in where it stands out. A dialog that
// cannot be made that small gets what it holds, but its buttons, in a
// scroll area.
void keepOnScreen(QWidget& window);

// From now on, every window, box and dialog the application shows is made
// to fit the room on its screen as it is shown (a dialog too tall or wide
// at its least in a scroll area, as keepOnScreen puts it), and kept inside
// the screen once the window manager has framed and placed it.
void keepWindowsOnScreen(QApplication& application);
