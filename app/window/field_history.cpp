// SPDX-License-Identifier: MIT
#include "window/field_history.h"

#include <QLineEdit>

namespace {

class UndoBudget : public QObject {
  public:
    UndoBudget(QLineEdit* field, qsizetype budget)
        : QObject(field), field_(field), budget_(budget), length_(field->text().size()) {
        connect(field, &QLineEdit::textEdited, this, &UndoBudget::spend);
    }

  private:
    // An edit records at most one step per character it removes (no more than
    // the old text) and one per character it inserts (no more than the new).
    void spend(const QString& text) {
        spent_ += length_ + text.size();
        length_ = text.size();
        if (spent_ <= budget_ || resetPending_)
            return;
        // After the edit has finished: the field is still inside its own
        // change handling while it signals.
        resetPending_ = true;
        QMetaObject::invokeMethod(this, &UndoBudget::startAfresh, Qt::QueuedConnection);
    }

    void startAfresh() {
        resetPending_ = false;
        const int cursor = field_->cursorPosition();
        const int selectionStart = field_->selectionStart();
        const int selectionLength = int(field_->selectedText().size());
        field_->setText(field_->text()); // drops the undo history
        if (selectionLength > 0 && cursor == selectionStart)
            field_->setSelection(selectionStart + selectionLength, -selectionLength);
        else if (selectionLength > 0)
            field_->setSelection(selectionStart, selectionLength);
        else
            field_->setCursorPosition(cursor);
        spent_ = 0;
        length_ = field_->text().size();
    }

    QLineEdit* field_;
    qsizetype budget_;
    qsizetype length_;
    qsizetype spent_ = 0;
    bool resetPending_ = false;
};

} // namespace

void boundUndoHistory(QLineEdit* field, qsizetype budget) {
    new UndoBudget(field, budget);
}
