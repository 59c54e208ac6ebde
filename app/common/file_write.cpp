// SPDX-License-Identifier: MIT
#include "common/file_write.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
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
        QString reason = error != 0 ? qt_error_string(error) : file.errorString();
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
