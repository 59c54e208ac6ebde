// SPDX-License-Identifier: MIT
// Preloaded (LD_PRELOAD) into the installed program by the window test: once
// a widget has been painted, prints the title of every shown window and then
// closes them all, as a user closing the window would, so that the program
// ends on its own and its exit status is its own.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class CloseAfterFirstPaint : public QObject {
  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            QTimer::singleShot(0, [] {
                for (const QWidget* window : QApplication::topLevelWidgets())
                    if (window->isVisible())
                        std::printf("shown: %s\n", qPrintable(window->windowTitle()));
                std::fflush(stdout);
                QApplication::closeAllWindows();
            });
        }
        return false;
    }

  private:
    bool painted_ = false;
};

void watchFirstPaint() {
    QCoreApplication::instance()->installEventFilter(new CloseAfterFirstPaint);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchFirstPaint)
