// SPDX-License-Identifier: MIT
#include "common/file_save.h"

#include "common/app_title.h"
#include "common/box_text.h"
#include "common/qt_hebrew.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QMessageBox>
#include <QSaveFile>

#include <cerrno>

std::optional<QString> writeFile(const QString& fileName, const QByteArray& data) {
    QSaveFile file(fileName);
    // Unbuffered, so that a failed write shows in write()'s count. Buffered,
    // a small file is written only when commit() flushes it, and Qt 6.4's
    // commit() renames the cut temporary file over the target without
    // looking at that write's error.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    errno = 0;
    if (file.write(data) != data.size()) {
        // A write cut short after some bytes (a full disk, the file-size
        // limit) leaves Qt's error text empty; the reason is in errno.
        const int error = errno;
        const QString reason = error != 0 ? qt_error_string(error) : file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

std::optional<QString> writeImage(const QString& fileName, const QImage& image,
                                  const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter encoder(&buffer, format);
    if (!encoder.write(image))
        return encoder.errorString();
    return writeFile(fileName, bytes);
}

std::unique_ptr<QMessageBox> failureBox(QWidget* owner, const QString& text) {
    auto box = std::make_unique<QMessageBox>(
        QMessageBox::Critical, applicationTitle(QCoreApplication::applicationFilePath()),
        boxText(text), QMessageBox::Ok, owner);
    box->setObjectName(QStringLiteral("failureBox"));
    box->setLayoutDirection(Qt::RightToLeft);
    box->setTextFormat(Qt::PlainText);
    return box;
}

std::unique_ptr<QMessageBox> saveFailureBox(QWidget* owner, const QString& fileName,
                                            const QString& reason) {
    // The path reads left to right inside the Hebrew sentence. The reason,
    // on a line of its own, keeps the direction of its own language (a
    // first-strong isolate); the right-to-left mark before it sets its line
    // at the right like the rest.
    // A line break in the path shows as its picture: the box's lines are
    // the sentence's and the reason's.
    QString path = QDir::toNativeSeparators(fileName);
    for (QChar& c : path)
        if (c == u'\n' || c == u'\r')
            c = QChar(char16_t(0x2400 + c.unicode()));
    const QString reasonLine = QStringLiteral(u"\u200F\u2068") + reason + QChar(0x2069);
    return failureBox(
        owner, QStringLiteral("לא ניתן לשמור את הקובץ %1.\n%2").arg(isolated(path), reasonLine));
}

void reportSaveFailure(QWidget* owner, const QString& fileName, const QString& reason) {
    saveFailureBox(owner, fileName, reason)->exec();
}

bool reportedSave(QWidget* owner, const QString& fileName, const std::optional<QString>& failure) {
    if (failure)
        reportSaveFailure(owner, fileName, *failure);
    return !failure;
}

bool saveFile(QWidget* owner, const QString& fileName, const QByteArray& data) {
    return reportedSave(owner, fileName, writeFile(fileName, data));
}
