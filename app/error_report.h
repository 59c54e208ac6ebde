// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

// How an error that escapes a window's handler reaches the user: a modal
// message box owned by the window, captioned with the application title.
// Tests replace the reporter to catch the text without a modal box.
using ErrorReporter =
    std::function<void(QWidget* owner, const QString& caption, const QString& text)>;

// Installs a reporter (an empty one restores the message box) and returns the
// one it replaces.
ErrorReporter setErrorReporter(ErrorReporter reporter);

// Words the message as the report shows it (a closing "." when the last
// character is above ".") and hands it to the reporter.
void reportError(QWidget* owner, const QString& message);

// The message box itself, not yet shown: critical icon, one OK button, left
// to right, plain text. It is a top-level window that is modal for the whole
// program and stands above its owner, but is no child of the owner, so a
// style sheet scoped under the owner's name does not reach it. An over-long
// text is cut in the middle so that the box fits on the screen.
std::unique_ptr<QMessageBox> makeErrorBox(QWidget* owner, const QString& caption,
                                          const QString& text);

// The shared handler boundary: runs a handler and reports whatever it throws,
// so that no error unwinds through Qt's event dispatch.
template <typename Handler> void runHandler(QWidget* owner, Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        reportError(owner, QString::fromUtf8(error.what()));
    } catch (...) {
        reportError(owner, QStringLiteral("Unknown error"));
    }
}
