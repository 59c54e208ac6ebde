// SPDX-License-Identifier: MIT
#pragma once

#include "common/page_painter.h"

#include <QPageLayout>
#include <QString>

#include <optional>

class QWidget;

// Paints the pages into a PDF of that layout and resolution titled title,
// and writes it to fileName all or nothing (writeFile). Returns the reason
// when it failed.
std::optional<QString> writePdf(const QString& fileName, const QPageLayout& layout, int resolution,
                                const QString& title, const PagePainter& paint);

// Opens Qt's print dialog over owner for a document titled title, its pages
// in orientation. The dialog's print to file offers baseName.pdf in the save
// folder (common/save_dialog) and writes it with writePdf; a failure shows
// the save-failure box. Returns whether the pages went out.
bool printDocument(QWidget* owner, const QString& title, const QString& baseName,
                   QPageLayout::Orientation orientation, const PagePainter& paint);
