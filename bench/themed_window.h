// SPDX-License-Identifier: MIT
#pragma once
// What the window benchmarks share: the main window as a user starts it
// (themed, shown, settled), and a filter that sees a widget's paint.
#include "shell/theme_registry.h"
#include "window/unit1.h"

#include <QCoreApplication>
#include <QEvent>

#include <memory>

class PaintSeen : public QObject {
  public:
    bool painted = false;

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
        for (int settle = 0; settle < 20; ++settle)
            QCoreApplication::processEvents();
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
