// SPDX-License-Identifier: MIT
#pragma once

#include "common/box_text.h"
#include "common/engine_text.h"

#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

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

// Hands a text already worded as a report to the reporter.
void showReport(QWidget* owner, const QString& text);

// The message box itself, not yet shown: critical icon, one OK button, left
// to right, plain text. It is a top-level window that is modal for the whole
// program and stands above its owner, but is no child of the owner, so a
// style sheet scoped under the owner's name does not reach it. It shows
// boxText(text).
std::unique_ptr<QMessageBox> makeErrorBox(QWidget* owner, const QString& caption,
                                          const QString& text);

// An error that a handler raises with the text its report shows, worded
// already, of any characters, NUL included (what() would end the text at the
// first NUL).
class HandlerError : public std::runtime_error {
  public:
    explicit HandlerError(std::string reportText)
        : std::runtime_error(reportText), reportText_(std::move(reportText)) {}
    const std::string& reportText() const { return reportText_; }

  private:
    std::string reportText_;
};

// The shared handler boundary: runs a handler and reports whatever it throws,
// so that no error unwinds through Qt's event dispatch.
template <typename Handler> void runHandler(QWidget* owner, Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (const HandlerError& error) {
        showReport(owner, fromEngineText(error.reportText()));
    } catch (const std::exception& error) {
        reportError(owner, fromEngineText(error.what()));
    } catch (...) {
        reportError(owner, QStringLiteral("Unknown error"));
    }
}
