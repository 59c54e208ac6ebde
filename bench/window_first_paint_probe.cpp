// SPDX-License-Identifier: MIT
// Preloaded (LD_PRELOAD) into a Qt Widgets program: once the first paint of a
// widget has been drawn and flushed, prints the wall-clock time (CLOCK_REALTIME,
// microseconds since the epoch, as bash's EPOCHREALTIME), the process's CPU
// time (user and system) and its peak resident size, and ends it at once. The
// time from the caller's clock just before exec to this one is the start-up to
// the first paint. With MORVANE_PROBE_SMAPS=FILE it first copies
// /proc/self/smaps (the resident size of every mapping) to FILE.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>

namespace {

class FirstPaint : public QObject {
  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            // The repaint that holds this paint flushes to the window before
            // the event loop takes the next timer.
            QTimer::singleShot(0, [] {
                if (const char* file = std::getenv("MORVANE_PROBE_SMAPS"))
                    std::ofstream(file) << std::ifstream("/proc/self/smaps").rdbuf();
                timespec now{};
                clock_gettime(CLOCK_REALTIME, &now);
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                const auto micros = [](const timeval& t) {
                    return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_usec;
                };
                std::printf("first_paint_us %lld\ncpu_us %lld\npeak_rss_kb %ld\n",
                            static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000,
                            micros(usage.ru_utime) + micros(usage.ru_stime), usage.ru_maxrss);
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
