// SPDX-License-Identifier: MIT
#include "common/message_box.h"

#include "common/box_text.h"
#include "common/interface_direction.h"

// Sets the text format and the direction explicitly, so that neither is guessed from the text nor
// taken from the parent.
std::unique_ptr<QMessageBox> messageBox(QMessageBox::Icon icon, const QString& title,
                                        const QString& text, BoxWords words, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(icon, title, boxText(text), QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    // Hebrew words follow the catalogue's direction, English ones never do.
    box->setLayoutDirection(words == BoxWords::Hebrew ? interfaceDirection() : Qt::LeftToRight);
    return box;
}
