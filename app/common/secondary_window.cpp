// SPDX-License-Identifier: MIT
#include "common/secondary_window.h"

#include <QApplication>
#include <QPushButton>
#include <QShortcut>

void setUpSecondaryWindow(QWidget& window, const QString& objectName, const QString& title) {
    window.setObjectName(objectName);
    window.setWindowTitle(title);
    window.setLayoutDirection(Qt::RightToLeft);
    window.setWindowIcon(QApplication::windowIcon());
    window.setAttribute(Qt::WA_QuitOnClose, false);
    new QShortcut(QKeySequence::Close, &window, &window, &QWidget::close);
    new QShortcut(QKeySequence(Qt::Key_Escape), &window, &window, &QWidget::close);
}

QPushButton* makeCloseButton(QWidget& window) {
    auto* close = new QPushButton(QStringLiteral("סגור"), &window);
    close->setObjectName(QStringLiteral("close"));
    QObject::connect(close, &QPushButton::clicked, &window, &QWidget::close);
    return close;
}
