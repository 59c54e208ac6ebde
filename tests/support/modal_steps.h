// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

// Answers the modal windows that the code under test opens (a file dialog,
// the print dialog, a message box), in turn: each new active modal window
// goes to the next step, which looks at it and closes it. One more than the
// steps expect is closed unanswered and counted, so that no test hangs on it.
// Polls from the event loop that the modal window runs.
//
// A window already handed to a step is never new again: when a step's window
// opens a modal of its own (the print dialog's "overwrite?" question) and that
// one closes, the first is the active modal once more until it closes too.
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
        if (!modal || !modal->isVisible() || wasSeen(modal))
            return;
        seen_.emplace_back(modal);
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

    bool wasSeen(const QWidget* modal) const {
        return std::any_of(seen_.begin(), seen_.end(),
                           [modal](const QPointer<QWidget>& seen) { return seen == modal; });
    }

    std::vector<Step> steps_;
    size_t done_ = 0;
    size_t unexpected_ = 0;
    // Guarded: a deleted window's address can come back as a new window's.
    std::vector<QPointer<QWidget>> seen_;
    QTimer timer_;
};
