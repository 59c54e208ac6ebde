// SPDX-License-Identifier: MIT
#include "common/error_report.h"

#include "common/app_title.h"
#include "common/engine_text.h"
#include "common/message_box.h"
#include "morvane/run_error.h"

#include <QWindow>

namespace {

void showErrorBox(QWidget* owner, const QString& caption, const QString& text) {
    // A widget still holding the mouse grab would take the clicks meant for the box, so it lets go
    // before exec() blocks.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    makeErrorBox(owner, caption, text)->exec();
}

// The static is built on first call, so the reporter is never empty when showReport calls it.
ErrorReporter& currentReporter() {
    static ErrorReporter reporter = showErrorBox;
    return reporter;
}

} // namespace

ErrorReporter setErrorReporter(ErrorReporter reporter) {
    // Moving leaves the stored function unspecified, so the next statement must assign it again.
    ErrorReporter previous = std::move(currentReporter());
    currentReporter() = reporter ? std::move(reporter) : ErrorReporter(showErrorBox);
    return previous;
}

void reportError(QWidget* owner, const QString& message) {
    showReport(owner, fromEngineText(morvane::errorReportText(toEngineText(message))));
}

void showReport(QWidget* owner, const QString& text) {
    currentReporter()(owner, runningApplicationTitle(), text);
}

std::unique_ptr<QMessageBox> makeErrorBox(QWidget* owner, const QString& caption,
                                          const QString& text) {
    auto box = messageBox(QMessageBox::Critical, caption, text, BoxWords::English);
    box->setWindowModality(Qt::ApplicationModal);
    if (owner) {
        // winId() forces the native window into being; until then windowHandle() is null and could
        // not take a transient parent. An owner without a native window is skipped.
        box->winId();
        if (QWidget* window = owner->window(); window->windowHandle())
            box->windowHandle()->setTransientParent(window->windowHandle());
    }
    return box;
}
