// SPDX-License-Identifier: MIT
#include "window/error_report.h"

#include "common/app_title.h"
#include "common/box_text.h"
#include "morvane/number_text.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QWindow>

namespace {

// Shows errors through one replaceable reporter: reportError prepares the text and title, then
// calls whatever currentReporter holds, which is this modal box until setErrorReporter swaps it. A
// mouse grab is released first, because the box would get no clicks while another widget held it.
void showErrorBox(QWidget* owner, const QString& caption, const QString& text) {
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    makeErrorBox(owner, caption, text)->exec();
}

ErrorReporter& currentReporter() {
    static ErrorReporter reporter = showErrorBox;
    return reporter;
}

} // namespace

ErrorReporter setErrorReporter(ErrorReporter reporter) {
    ErrorReporter previous = std::move(currentReporter());
    // An empty reporter brings the box back, so the stored one can be called without a check.
    currentReporter() = reporter ? std::move(reporter) : ErrorReporter(showErrorBox);
    return previous;
}

void reportError(QWidget* owner, const QString& message) {
    const std::string text = morvane::errorReportText(message.toStdString());
    currentReporter()(owner, applicationTitle(QCoreApplication::applicationFilePath()),
                      QString::fromStdString(text));
}

std::unique_ptr<QMessageBox> makeErrorBox(QWidget* owner, const QString& caption,
                                          const QString& text) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, caption, boxText(text),
                                             QMessageBox::Ok);
    box->setTextFormat(Qt::PlainText);
    box->setLayoutDirection(Qt::LeftToRight);
    box->setWindowModality(Qt::ApplicationModal);
    if (owner) {
        // winId() forces the native window into being; until then windowHandle() is null and could
        // not take a transient parent.
        box->winId();
        if (QWidget* window = owner->window(); window->windowHandle())
            box->windowHandle()->setTransientParent(window->windowHandle());
    }
    return box;
}
