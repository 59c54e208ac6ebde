// SPDX-License-Identifier: MIT
#pragma once

#include "chart/chart_text.h"
#include "morvane/sequence.h"

#include <QFont>
#include <QRectF>
#include <QStringList>

#include <optional>
#include <vector>

class QPainter;

// What stands above the plot, laid out for a width: the header's lines (the
// list's run, what the vertical axis counts) wrapped at word breaks, then the
// legend, a sample line and the menu caption of each kind, from the right in
// the menu's order, flowing onto another line where the width ends. At any
// width every text shows whole.
class ChartLegend {
  public:
    // current: the list's run, drawn bold; none when the list is empty.
    ChartLegend(const QStringList& header, std::optional<morvane::TSequenceKind> current,
                const QFont& font, double width);

    struct Entry {
        morvane::TSequenceKind kind;
        QString caption;
        QRectF rect; // sample and caption, from the legend's top left corner
    };
    const std::vector<Entry>& entries() const { return entries_; }
    const std::vector<ChartText>& header() const { return header_; }
    double height() const { return height_; }

    void paint(QPainter& painter, const QPointF& topLeft) const;

  private:
    QFont font_;
    QFont boldFont_;
    double width_;
    std::optional<morvane::TSequenceKind> current_;
    std::vector<ChartText> header_;
    double headerHeight_ = 0;
    std::vector<Entry> entries_;
    double height_ = 0;
};
