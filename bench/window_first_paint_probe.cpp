// SPDX-License-Identifier: MIT
// Preloaded (LD_PRELOAD) into a Qt Widgets program: once the first paint of a
// widget has been drawn and flushed, prints the process's peak resident size
// and ends it at once, so that the time from exec to exit is the start-up to
// the first paint.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

namespace {

class FirstPaint : public QObject {
  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            // The repaint that holds this paint flushes to the window before
            // the event loop takes the next timer.
            QTimer::singleShot(0, [] {
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("peak_rss_kb %ld\n", usage.ru_maxrss);
                std::fflush(stdout);
                _exit(0);
            });
        }
        return false;
    }

  private:
    bool painted_ = false;
};

void watchFirstPaint() {
    QCoreApplication::instance()->installEventFilter(new FirstPaint);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchFirstPaint)
