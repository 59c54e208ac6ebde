// SPDX-License-Identifier: MIT
#include "common/file_save.h"

#include "common/app_title.h"
#include "common/qt_hebrew.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QSaveFile>

void reportSaveFailure(QWidget* owner, const QString& fileName, const QString& reason) {
    // The path reads left to right inside the Hebrew sentence.
    const QString text = QStringLiteral("לא ניתן לשמור את הקובץ %1.\n%2")
                             .arg(isolated(QDir::toNativeSeparators(fileName)), reason);
    QMessageBox box(QMessageBox::Warning, applicationTitle(QCoreApplication::applicationFilePath()),
                    text, QMessageBox::Ok, owner);
    box.setLayoutDirection(Qt::RightToLeft);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

std::optional<QString> writeFile(const QString& fileName, const QByteArray& data) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(data) != data.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

bool saveFile(QWidget* owner, const QString& fileName, const QByteArray& data) {
    const std::optional<QString> failure = writeFile(fileName, data);
    if (failure)
        reportSaveFailure(owner, fileName, *failure);
    return !failure;
}
