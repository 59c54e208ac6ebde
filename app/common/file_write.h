// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QImage;

// Every file the program writes on the user's command (the list's CSV, the
// chart's PNG and SVG, a printout's PDF) is written here, all or nothing; a
// failure is reported in the box of common/failure_box.h.

// Writes data to fileName all or nothing: through a temporary file renamed
// over it only once every byte was written, so a failure leaves the file as
// it was (absent, or the old bytes). Returns the system's reason when it failed.
std::optional<QString> writeFile(const QString& fileName, const QByteArray& data);

// Encodes image in format ("PNG") and writes it with writeFile; an image that
// does not encode is a failure too.
std::optional<QString> writeImage(const QString& fileName, const QImage& image, const char* format);
