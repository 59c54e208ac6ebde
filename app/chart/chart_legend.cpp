// SPDX-License-Identifier: MIT
#include "chart/chart_legend.h"

#include "chart/kind_pen.h"

#include <QFontMetricsF>
#include <QPainter>

using morvane::TSequenceKind;

namespace {

// Lays out the chart's header and legend once, in the constructor, and paints them later from the
// stored rectangles. The header is stacked first because its height decides where the legend
// begins; the entries then run from the right edge leftwards, line by line. Painting must use the
// same width, fonts and current kind as the layout, so all of them are kept as members.
constexpr double sampleLength = 26;
constexpr double sampleGap = 6;   // between a sample and its caption
constexpr double entryGap = 22;   // between entries on a line
constexpr double legendGap = 8;   // between the header and the legend
constexpr double linePadding = 8; // above and below the captions of a legend line

constexpr int headerFlags = Qt::AlignRight | Qt::AlignAbsolute | Qt::TextWordWrap;

} // namespace

// boldFont_ starts as a copy of font_, so font_ has to stay declared before it.
ChartLegend::ChartLegend(const QStringList& header, std::optional<TSequenceKind> current,
                         const QFont& font, double width)
    : font_(font), boldFont_(font), width_(width), current_(current) {
    boldFont_.setBold(true);
    for (const QString& line : header) {
        header_.emplace_back(line, font_, width_, headerFlags);
        headerHeight_ += header_.back().height();
    }

    const double lineHeight = QFontMetricsF(font_).height() + linePadding;
    const double top = headerHeight_ + legendGap;
    double right = width_;
    int line = 0;
    for (const morvane::TSequenceKind kind : kindsInMenuOrder) {
        const QString caption = kindCaption(kind);
        // The current kind is drawn bold and therefore measured bold; the plain font's width could
        // be too small for its caption.
        const QFontMetricsF metrics(current_ == kind ? boldFont_ : font_);
        const double entryWidth = sampleLength + sampleGap + metrics.horizontalAdvance(caption);
        // An entry that does not fit starts a line of its own.
        if (right < entryWidth && right < width_) {
            right = width_;
            ++line;
        }
        entries_.push_back(
            {kind, caption,
             QRectF(right - entryWidth, top + line * lineHeight, entryWidth, lineHeight)});
        right -= entryWidth + entryGap;
    }
    height_ = top + (line + 1) * lineHeight;
}

void ChartLegend::paint(QPainter& painter, const QPointF& topLeft) const {
    painter.save();
    painter.translate(topLeft);
    double top = 0;
    for (const ChartText& text : header_) {
        text.draw(painter, QRectF(0, top, width_, text.height()));
        top += text.height();
    }
    // Kept because each sample line replaces the pen, and the captions need the text colour back.
    const QPen textPen = painter.pen();
    for (const Entry& entry : entries_) {
        const bool bold = current_ == entry.kind;
        const double y = entry.rect.center().y();
        // Without a current kind the second argument is false for every entry, so no kind is set
        // apart from the others.
        painter.setPen(kindPen(entry.kind, current_ && !bold, bold ? 3.0 : 1.5));
        painter.drawLine(QPointF(entry.rect.right() - sampleLength, y),
                         QPointF(entry.rect.right(), y));
        painter.setPen(textPen);
        painter.setFont(bold ? boldFont_ : font_);
        const QRectF caption(entry.rect.left(), entry.rect.top(),
                             entry.rect.width() - sampleLength - sampleGap, entry.rect.height());
        drawChartText(painter, caption, Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter,
                      entry.caption);
    }
    painter.restore();
}
