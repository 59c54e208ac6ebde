// SPDX-License-Identifier: MIT
#pragma once
// What the window benchmarks share: the main window as a user starts it
// (themed, shown, settled), a run in it, and a filter that sees a widget's
// paint.
#include "shell/theme_registry.h"
#include "window/unit1.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>

#include <chrono>
#include <memory>

// Lets Qt handle the events that showing or opening a window posts.
inline void settle() {
    for (int round = 0; round < 20; ++round)
        QCoreApplication::processEvents();
}

// The microseconds of the steady clock since start.
inline long long microsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                 start)
        .count();
}

class PaintSeen : public QObject {
  public:
    bool painted = false;

    // Lets Qt handle events until the widget watched has painted, then
    // watches for the next paint.
    void untilPainted() {
        while (!painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        painted = false;
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

// The main window in the "Aqua Graphite" theme, shown and settled; the
// program's Form1 while it lives.
class ThemedWindow {
  public:
    ThemedWindow() : window_(std::make_unique<TForm1>()) {
        Form1 = window_.get();
        if (!trySetTheme(themes_, QStringLiteral("Aqua Graphite"), false))
            return;
        themes_.applyActive(window_.get());
        window_->show();
        settle();
        themed_ = true;
    }
    ~ThemedWindow() { Form1 = nullptr; }
    ThemedWindow(const ThemedWindow&) = delete;
    ThemedWindow& operator=(const ThemedWindow&) = delete;

    bool themed() const { return themed_; }
    TForm1* operator->() const { return window_.get(); }
    TForm1* get() const { return window_.get(); }

  private:
    ThemeRegistry themes_;
    std::unique_ptr<TForm1> window_;
    bool themed_ = false;
};

// A run from 0 and 1 of the kind behind the menu item, as a user starts it.
inline void runFromZeroAndOne(const ThemedWindow& window, QAction* item) {
    window->Edit1->setText(QStringLiteral("0"));
    window->Edit2->setText(QStringLiteral("1"));
    item->trigger();
}

// A benchmark's main: measure(window) with the themed main window of a new
// application, or 1 when the theme cannot be set.
template <typename Measure> int withThemedWindow(int argc, char* argv[], Measure measure) {
    QApplication application(argc, argv);
    const ThemedWindow window;
    return window.themed() ? measure(window) : 1;
}
