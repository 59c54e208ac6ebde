// SPDX-License-Identifier: MIT
#include "common/failure_box.h"

#include "common/app_title.h"
#include "common/bidi_isolate.h"
#include "common/message_box.h"

#include <QCoreApplication>
#include <QDir>

std::unique_ptr<QMessageBox> failureBox(QWidget* owner, const QString& text) {
    auto box =
        messageBox(QMessageBox::Critical, runningApplicationTitle(), text, BoxWords::Hebrew, owner);
    box->setObjectName(QStringLiteral("failureBox"));
    return box;
}

std::unique_ptr<QMessageBox> saveFailureBox(QWidget* owner, const QString& fileName,
                                            const QString& reason) {
    // The path reads left to right inside the sentence. The reason, on a
    // line of its own, keeps the direction of its own language (a
    // first-strong isolate); the catalogue's mark of the interface's
    // direction before it sets its line on the side of the rest.
    // A line break in the path shows as its picture: the box's lines are
    // the sentence's and the reason's.
    QString path = QDir::toNativeSeparators(fileName);
    for (QChar& c : path)
        if (c == u'\n' || c == u'\r')
            c = QChar(char16_t(0x2400 + c.unicode()));
    const QString reasonLine = QChar(0x2068) + reason + QChar(0x2069);
    return failureBox(owner,
                      QCoreApplication::translate("FailureBox", "Cannot save the file %1.\n%2")
                          .arg(isolated(path), reasonLine));
}

bool reportedSave(QWidget* owner, const QString& fileName, const std::optional<QString>& failure) {
    if (failure)
        saveFailureBox(owner, fileName, *failure)->exec();
    return !failure;
}
