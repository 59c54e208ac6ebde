// SPDX-License-Identifier: MIT
// The keys of the main window beyond its menus' items: F10 opens the menu
// bar, and Ctrl+Q quits the whole program from here, and from the chart and
// the help, which hand it on.
#include "common/named.h"
#include "window/unit1.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace {

// The menu bar watches its window for a tap of Alt (its shortcut override,
// then its release) and answers by entering keyboard mode, which has no
// other public door; the tap is handed to that watch directly. The events
// carry the modifiers held before each key, as a keyboard's do: an Alt key
// event reports them toggled by itself, and the watch wants Alt held after
// the press.
void tapAlt(QObject* menuBar, QObject* window) {
    QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    menuBar->eventFilter(window, &press);
    menuBar->eventFilter(window, &release);
}

} // namespace

void TForm1::buildMenuKey() {
    // Keyboard access to the menu bar, as on other desktops: F10 opens the
    // first menu with the menu bar in the keyboard mode that a tap of Alt
    // starts, so that Left and Right move between the menus with the focus
    // kept in the menu bar, and Escape gives it back to the window.
    auto* openMenu = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(openMenu, &QShortcut::activated, this, [this] {
        if (!MainMenu1->hasFocus())
            tapAlt(MainMenu1, this);
        MainMenu1->setActiveAction(N1->menuAction());
        // Opened with no item current, though drawn with the first selected.
        N1->setActiveAction(N1->actions().value(0));
    });
}

void TForm1::buildQuitKey() {
    quitProgram = named(new QAction(tr("Quit"), this), "quitProgram");
    quitProgram->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quitProgram->setShortcutContext(Qt::WindowShortcut);
    addAction(quitProgram);
    connect(quitProgram, &QAction::triggered, this, [this] {
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isWindow())
                child->close();
        close();
    });
}
