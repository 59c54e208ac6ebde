// SPDX-License-Identifier: MIT
#include "file_save.h"

#include "app_title.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QSaveFile>

// Writes a byte array to a file as a whole and, when that fails, shows the reason in a modal
// warning box. The box closes before saveFile returns false, so its caller need not report the
// failure again.
void reportSaveFailure(QWidget* owner, const QString& fileName, const QString& reason) {
    // The path reads left to right inside the Hebrew sentence.
    const QString text = QStringLiteral("לא ניתן לשמור את הקובץ \u2066%1\u2069.\n%2")
                             .arg(QDir::toNativeSeparators(fileName), reason);
    QMessageBox box(QMessageBox::Warning, applicationTitle(QCoreApplication::applicationFilePath()),
                    text, QMessageBox::Ok, owner);
    box.setLayoutDirection(Qt::RightToLeft);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool saveFile(QWidget* owner, const QString& fileName, const QByteArray& data) {
    QSaveFile file(fileName);
    // QSaveFile writes to a temporary file that commit() puts in place; a failed or short write
    // skips commit(), which leaves an existing file as it was.
    const bool saved =
        file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
    if (!saved)
        reportSaveFailure(owner, fileName, file.errorString());
    return saved;
}
