// SPDX-License-Identifier: MIT
// The keys of the whole program that the main window holds: Ctrl+Q quits
// from here, and from the chart and the help, which hand it on.
#include "common/named.h"
#include "window/unit1.h"

#include <QAction>
#include <QKeySequence>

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
