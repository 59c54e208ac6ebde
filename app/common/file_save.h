// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class QImage;
class QMessageBox;
class QWidget;

// Every file the program writes on the user's command (the list's CSV, the
// chart's PNG and SVG, a printout's PDF) is written here, all or nothing, and
// a failure is reported in the one box below.

// Writes data to fileName all or nothing: through a temporary file renamed
// over it only once every byte was written, so a failure leaves the file as
// it was (absent, or the old bytes). Returns the system's reason when it failed.
std::optional<QString> writeFile(const QString& fileName, const QByteArray& data);

// Encodes image in format ("PNG") and writes it with writeFile; an image that
// does not encode is a failure too.
std::optional<QString> writeImage(const QString& fileName, const QImage& image, const char* format);

// The box of a failure to get the results out (a save, a printout), saying
// text (as boxText shows it) over owner; not yet shown.
std::unique_ptr<QMessageBox> failureBox(QWidget* owner, const QString& text);

// The failure box that says fileName could not be saved and why.
std::unique_ptr<QMessageBox> saveFailureBox(QWidget* owner, const QString& fileName,
                                            const QString& reason);

// Shows saveFailureBox and waits until the user closes it.
void reportSaveFailure(QWidget* owner, const QString& fileName, const QString& reason);

// Reports a failure (the reason, when given) with reportSaveFailure; returns
// whether there was none.
bool reportedSave(QWidget* owner, const QString& fileName, const std::optional<QString>& failure);

// Writes data to fileName (writeFile) and reports a failure; returns whether
// it was written.
bool saveFile(QWidget* owner, const QString& fileName, const QByteArray& data);
