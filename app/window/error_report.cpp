// SPDX-License-Identifier: MIT
#include "window/error_report.h"

#include "common/app_title.h"
#include "morvane/run_error.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QWindow>

namespace {

// What a box can show and still fit on an 800 x 600 screen: the beginning
// and the end of the text, at most this many characters and lines.
constexpr qsizetype maxShownLength = 480;
constexpr qsizetype maxShownLines = 10;
// Runs longer than this without a space get a break opportunity, so that the
// box wraps them instead of growing past the screen.
constexpr qsizetype maxUnbrokenRun = 40;

QString cutInTheMiddle(const QString& text) {
    if (text.size() <= maxShownLength)
        return text;
    qsizetype head = maxShownLength / 2;
    qsizetype tailStart = text.size() - (maxShownLength - head - 1);
    if (text.at(head - 1).isHighSurrogate())
        --head;
    if (text.at(tailStart).isLowSurrogate())
        ++tailStart;
    return text.left(head) + QChar(0x2026) + text.mid(tailStart);
}

QString keepFirstAndLastLines(const QString& text) {
    const QStringList lines = text.split(u'\n');
    if (lines.size() <= maxShownLines)
        return text;
    const qsizetype kept = (maxShownLines - 1) / 2;
    return (lines.first(kept) + QStringList{QString(QChar(0x2026))} +
            lines.last(maxShownLines - 1 - kept))
        .join(u'\n');
}

} // namespace

QString boxText(const QString& text) {
    QString shown;
    qsizetype run = 0;
    for (QChar c : keepFirstAndLastLines(cutInTheMiddle(text))) {
        // Control characters show as their pictures (NUL as U+2400).
        if (c.unicode() < 0x20 && c != u'\n')
            c = QChar(char16_t(0x2400 + c.unicode()));
        run = c.isSpace() ? 0 : run + 1;
        if (run > maxUnbrokenRun && !c.isLowSurrogate()) {
            shown += QChar(0x200B);
            run = 1;
        }
        shown += c;
    }
    return shown;
}

namespace {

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
    currentReporter() = reporter ? std::move(reporter) : ErrorReporter(showErrorBox);
    return previous;
}

void reportError(QWidget* owner, const QString& message) {
    showReport(owner, QString::fromStdString(morvane::errorReportText(message.toStdString())));
}

void showReport(QWidget* owner, const QString& text) {
    currentReporter()(owner, applicationTitle(QCoreApplication::applicationFilePath()), text);
}

std::unique_ptr<QMessageBox> makeErrorBox(QWidget* owner, const QString& caption,
                                          const QString& text) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, caption, boxText(text),
                                             QMessageBox::Ok);
    box->setTextFormat(Qt::PlainText);
    box->setLayoutDirection(Qt::LeftToRight);
    box->setWindowModality(Qt::ApplicationModal);
    if (owner) {
        box->winId();
        if (QWidget* window = owner->window(); window->windowHandle())
            box->windowHandle()->setTransientParent(window->windowHandle());
    }
    return box;
}
