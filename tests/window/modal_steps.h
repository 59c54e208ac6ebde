// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

// Answers the modal windows that the code under test opens (a file dialog,
// the print dialog, a message box), in turn: each new active modal window
// goes to the next step, which looks at it and closes it. One more than the
// steps expect is closed unanswered and counted, so that no test hangs on it.
// Polls from the event loop that the modal window runs.
class ModalSteps {
  public:
    using Step = std::function<void(QWidget* modal)>;

    explicit ModalSteps(std::vector<Step> steps) : steps_(std::move(steps)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start(10);
    }

    // How many steps have run, and how many modal windows came after them.
    size_t done() const { return done_; }
    size_t unexpected() const { return unexpected_; }

  private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == last_ || !modal->isVisible())
            return;
        last_ = modal;
        if (done_ == steps_.size()) {
            ++unexpected_;
            qWarning("an unexpected modal window: %s \"%s\"", modal->metaObject()->className(),
                     qPrintable(modal->windowTitle()));
            modal->close();
            return;
        }
        // Run from a timer of its own: a step that opens the next modal
        // window blocks there, and this poll's timer must go on firing.
        QTimer::singleShot(0, modal, [step = steps_[done_++], modal] { step(modal); });
    }

    std::vector<Step> steps_;
    size_t done_ = 0;
    size_t unexpected_ = 0;
    QPointer<QWidget> last_;
    QTimer timer_;
};
