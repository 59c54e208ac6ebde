// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <memory>
#include <optional>

class QMessageBox;
class QWidget;

// The box of a failure to get the results out (a save, a printout), saying
// text (as boxText shows it) over owner; not yet shown.
std::unique_ptr<QMessageBox> failureBox(QWidget* owner, const QString& text);

// The failure box that says fileName could not be saved and why.
std::unique_ptr<QMessageBox> saveFailureBox(QWidget* owner, const QString& fileName,
                                            const QString& reason);

// Reports a failure to save fileName (the reason, when given) in
// saveFailureBox and waits until the user closes it; returns whether there
// was none.
bool reportedSave(QWidget* owner, const QString& fileName, const std::optional<QString>& failure);
