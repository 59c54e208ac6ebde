// SPDX-License-Identifier: MIT
#include "error_report.h"

#include "app_title.h"
#include "morvane/number_text.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QWindow>

namespace {

// Longer texts (a pasted field of a megabyte) are cut in the middle: the box
// keeps its OK button on the screen and lays out at once.
constexpr qsizetype maxShownLength = 1000;

// Keeps the start and the end of a long text around one ellipsis. For 1500 characters head is 500
// and tailStart is 1500 - 499 = 1001, so 500 + 1 + 499 gives exactly 1000.
QString shownText(const QString& text) {
    if (text.size() <= maxShownLength)
        return text;
    qsizetype head = maxShownLength / 2;
    qsizetype tailStart = text.size() - (maxShownLength - head - 1);
    // A cut between the halves of a surrogate pair would leave a broken character, so each side
    // gives up its half; the result may then be a little shorter than the limit.
    if (text.at(head - 1).isHighSurrogate())
        --head;
    if (text.at(tailStart).isLowSurrogate())
        ++tailStart;
    return text.left(head) + QChar(0x2026) + text.mid(tailStart);
}

void showErrorBox(QWidget* owner, const QString& caption, const QString& text) {
    // A widget that still grabs the mouse would go on receiving its events, and the box could not
    // be clicked.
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
    // The moved-from reporter must not be called, so the next line fills it at once.
    ErrorReporter previous = std::move(currentReporter());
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
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, caption, shownText(text),
                                             QMessageBox::Ok);
    box->setTextFormat(Qt::PlainText);
    box->setLayoutDirection(Qt::LeftToRight);
    box->setWindowModality(Qt::ApplicationModal);
    if (owner) {
        // winId() creates the native window, without which windowHandle() would be null below.
        box->winId();
        if (QWidget* window = owner->window(); window->windowHandle())
            box->windowHandle()->setTransientParent(window->windowHandle());
    }
    return box;
}
