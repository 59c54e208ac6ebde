// SPDX-License-Identifier: MIT
#pragma once

#include "common/error_report.h"
#include "window/unit1.h"

#include <QAction>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include <memory>

// Catches error reports instead of showing a modal box.
class ReportRecorder {
  public:
    ReportRecorder()
        : previous_(
              setErrorReporter([this](QWidget* owner, const QString& caption, const QString& text) {
                  owners.append(owner);
                  captions.append(caption);
                  texts.append(text);
              })) {}
    ~ReportRecorder() { setErrorReporter(previous_); }
    ReportRecorder(const ReportRecorder&) = delete;
    ReportRecorder& operator=(const ReportRecorder&) = delete;

    QList<QWidget*> owners;
    QStringList captions;
    QStringList texts;

  private:
    ErrorReporter previous_;
};

// Deletes a test's window, then clears the global Form1 that named it.
struct WindowCloser {
    void operator()(TForm1* window) const {
        const bool named = Form1 == window;
        delete window;
        if (named)
            Form1 = nullptr;
    }
};
using ShownWindow = std::unique_ptr<TForm1, WindowCloser>;

// A window shown at its declared size (not maximized), as the global Form1.
inline ShownWindow showWindow() {
    ShownWindow window(new TForm1);
    Form1 = window.get();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qFatal("window not exposed");
    return window;
}

// Types the start values into the two fields and runs ITEM, as its menu
// item would.
inline void runFrom(TForm1& window, QAction* item, const QString& first = QStringLiteral("0"),
                    const QString& second = QStringLiteral("1")) {
    window.Edit1->setText(first);
    window.Edit2->setText(second);
    item->trigger();
}

// A tool the test needs is not installed: a skip, but a failure under
// CI=true, where every check must run.
#define SKIP_OR_FAIL_UNDER_CI(reason)                                                              \
    do {                                                                                           \
        if (qEnvironmentVariable("CI") == QLatin1String("true"))                                   \
            QFAIL(reason);                                                                         \
        QSKIP(reason);                                                                             \
    } while (false)

inline QStringList rowTexts(const TForm1& window, int row) {
    const ResultListView::Row cells = window.FLV->row(row);
    return {cells[0], cells[1], cells[2]};
}
