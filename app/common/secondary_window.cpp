// SPDX-License-Identifier: MIT
#include "common/secondary_window.h"

#include "common/interface_direction.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QShortcut>

// Fits a window out as a companion of the main window: its identity, the keys that close it and
// the keys it passes on to its owner. setUpSecondaryWindow forwards only Ctrl+Q itself; further
// keys take another call to forwardOwnerKeys. The shortcuts and the button are children of the
// window and go with it.
void setUpSecondaryWindow(QWidget& window, const QString& objectName, const QString& title) {
    window.setObjectName(objectName);
    window.setWindowTitle(title);
    window.setLayoutDirection(interfaceDirection());
    window.setWindowIcon(QApplication::windowIcon());
    window.setAttribute(Qt::WA_QuitOnClose, false);
    new QShortcut(QKeySequence::Close, &window, &window, &QWidget::close);
    // Windows' Close key is Ctrl+F4 alone.
    const QKeySequence closeKey(Qt::CTRL | Qt::Key_W);
    // Two shortcuts on one key in a window are ambiguous to Qt, which then activates neither.
    if (!QKeySequence::keyBindings(QKeySequence::Close).contains(closeKey))
        new QShortcut(closeKey, &window, &window, &QWidget::close);
    new QShortcut(QKeySequence(Qt::Key_Escape), &window, &window, &QWidget::close);
    forwardOwnerKeys(window, {QKeySequence(Qt::CTRL | Qt::Key_Q)});
}

void releaseWhenClosed(QWidget& window, const std::function<void()>& release) {
    // Queued, so that release runs after the event being handled, and only if the window is still
    // hidden by then; with the window as context, the call is dropped when the window is destroyed
    // first.
    QMetaObject::invokeMethod(
        &window,
        [&window, release] {
            if (!window.isVisible())
                release();
        },
        Qt::QueuedConnection);
}

void forwardOwnerKeys(QWidget& window, const QList<QKeySequence>& keys) {
    for (const QKeySequence& key : keys) {
        new QShortcut(key, &window, &window, [&window, key] {
            QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
            for (QAction* action : owner ? owner->findChildren<QAction*>() : QList<QAction*>()) {
                if (action->isEnabled() && action->shortcuts().contains(key)) {
                    action->trigger();
                    return;
                }
            }
        });
    }
}

QPushButton* makeCloseButton(QWidget& window) {
    auto* close = new QPushButton(QCoreApplication::translate("SecondaryWindow", "Close"), &window);
    close->setObjectName(QStringLiteral("close"));
    QObject::connect(close, &QPushButton::clicked, &window, &QWidget::close);
    return close;
}
