// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QPointer>
#include <QWidget>

// Sets the environment's locale (LC_ALL) for one scope, and lets READER (the
// window under test, when given) read it again, as a desktop's locale change
// would. At the scope's end, even one a failed check leaves early, LC_ALL is
// as before (unset when it was) and READER reads it once more.
class LocaleSwitch {
  public:
    explicit LocaleSwitch(const QByteArray& locale, QWidget* reader = nullptr)
        : wasSet_(qEnvironmentVariableIsSet("LC_ALL")), previous_(qgetenv("LC_ALL")),
          reader_(reader) {
        qputenv("LC_ALL", locale);
        tell();
    }
    ~LocaleSwitch() {
        if (wasSet_)
            qputenv("LC_ALL", previous_);
        else
            qunsetenv("LC_ALL");
        tell();
    }
    LocaleSwitch(const LocaleSwitch&) = delete;
    LocaleSwitch& operator=(const LocaleSwitch&) = delete;

  private:
    void tell() {
        if (!reader_)
            return;
        QEvent change(QEvent::LocaleChange);
        QApplication::sendEvent(reader_, &change);
    }

    bool wasSet_;
    QByteArray previous_;
    QPointer<QWidget> reader_;
};
