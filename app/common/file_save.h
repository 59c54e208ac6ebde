// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QWidget;

// Tells the user, in a message box over owner, that fileName could not be
// written and why; nothing else changes. Every file the program writes on the
// user's command reports its failure here.
void reportSaveFailure(QWidget* owner, const QString& fileName, const QString& reason);

// Writes data to fileName all or nothing, through a temporary file renamed
// over it at the end, so a failure never leaves a half-written file. Returns
// the reason when it failed.
std::optional<QString> writeFile(const QString& fileName, const QByteArray& data);

// Writes data to fileName all or nothing (writeFile) and reports a failure
// with reportSaveFailure. Returns whether it was written.
bool saveFile(QWidget* owner, const QString& fileName, const QByteArray& data);
