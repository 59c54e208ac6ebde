// SPDX-License-Identifier: MIT
#include "common/file_write.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace {

// Writes data through file, opened here, and commits it.
std::optional<QString> writeThrough(QSaveFile& file, const QByteArray& data) {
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

// QSaveFile names its temporary file after the target, seven bytes longer
// (".XXXXXX"): for a name near the 255 bytes a file's name may have, that
// file cannot be made, and the save would fail with "Unknown error".
constexpr qsizetype longestName = 255;
constexpr qsizetype temporarySuffix = 7;

bool tooLongForItsTemporaryFile(const QFileInfo& target) {
    return target.fileName().toUtf8().size() + temporarySuffix > longestName;
}

// Such a target is written under a short name in its folder first (all or
// nothing, as any other), and that file renamed over the target.
std::optional<QString> writeUnderShortName(QFileInfo target, const QByteArray& data) {
    // Through a link to its target, as QSaveFile does.
    for (int depth = 0; target.isSymLink() && depth < 128; ++depth)
        target.setFile(target.symLinkTarget());
    if (target.exists() && !target.isWritable())
        return qt_error_string(EACCES);
    const QString shortName = target.dir().filePath(
        QStringLiteral(".morvane-save-%1")
            .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0')));
    QSaveFile file(shortName);
    if (std::optional<QString> failure = writeThrough(file, data))
        return failure;
    // The old file's permissions, as QSaveFile keeps them; a new file has
    // the short one's, made as QSaveFile makes them.
    if (target.exists())
        QFile::setPermissions(shortName, target.permissions());
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(shortName.toStdU16String()),
                            std::filesystem::path(target.absoluteFilePath().toStdU16String()),
                            error);
    if (error) {
        QFile::remove(shortName);
        return qt_error_string(error.value());
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> writeFile(const QString& fileName, const QByteArray& data) {
    const QFileInfo target(fileName);
    if (tooLongForItsTemporaryFile(target))
        return writeUnderShortName(target, data);
    QSaveFile file(fileName);
    return writeThrough(file, data);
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
