// SPDX-License-Identifier: MIT
#include "chart/chart_text.h"

#include "common/interface_direction.h"
#include "common/paper_text.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>

// Lays a text out once and paints that same layout, so measuring and painting agree. The
// constructor breaks the text into lines stacked down from y 0 and sums their height; the
// measuring methods read the finished layout, and draw() shifts it by the vertical flags and picks
// one of three ways to paint by the painter's engine. drawChartText() does it all in one step for
// a text nobody needs to measure, with the painter's font and the rect's width.
ChartText::ChartText(const QString& text, const QFont& font, double width, int flags)
    : layout_(std::make_unique<QTextLayout>(text, font)), flags_(flags) {
    // The chart reads in the interface's direction; alignment flags name the side by that
    // direction unless they hold Qt::AlignAbsolute, as for QPainter::drawText.
    QTextOption option(QStyle::visualAlignment(interfaceDirection(),
                                               Qt::Alignment(flags & Qt::AlignHorizontal_Mask)));
    option.setTextDirection(interfaceDirection());
    option.setWrapMode((flags & Qt::TextWordWrap) != 0 ? QTextOption::WordWrap
                                                       : QTextOption::NoWrap);
    layout_->setTextOption(option);
    const double leading = QFontMetricsF(font).leading();
    layout_->beginLayout();
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
        line.setLineWidth(width);
        // Leading goes between lines only, so the first line starts at 0 and no gap trails the
        // last: three lines of height 14 with leading 2 make 46.
        if (line.lineNumber() > 0)
            height_ += leading;
        line.setPosition(QPointF(0, height_));
        height_ += line.height();
    }
    layout_->endLayout();
}

// Defaulted here, not in the header, since deleting the layout needs the complete QTextLayout,
// which the header only declares.
ChartText::~ChartText() = default;
ChartText::ChartText(ChartText&&) noexcept = default;
ChartText& ChartText::operator=(ChartText&&) noexcept = default;

double ChartText::naturalWidth() const {
    double widest = 0;
    for (int i = 0; i < layout_->lineCount(); ++i)
        widest = std::max(widest, layout_->lineAt(i).naturalTextWidth());
    return widest;
}

int ChartText::lineCount() const {
    return layout_->lineCount();
}

void ChartText::draw(QPainter& painter, const QRectF& rect) const {
    QPointF origin = rect.topLeft();
    // With neither flag the text stays at the top. A text of height 20 centred in a rect of height
    // 50 starts 15 lower.
    if ((flags_ & Qt::AlignVCenter) != 0)
        origin.ry() += (rect.height() - height_) / 2;
    else if ((flags_ & Qt::AlignBottom) != 0)
        origin.ry() += rect.height() - height_;

    const QPaintEngine* engine = painter.paintEngine();
    if (engine && engine->type() == QPaintEngine::Pdf) {
        drawLaidOutForPaper(painter, *layout_, origin);
        return;
    }
    if (!engine || engine->type() != QPaintEngine::SVG) {
        layout_->draw(&painter, origin);
        return;
    }
    QPainterPath outlines;
    for (int i = 0; i < layout_->lineCount(); ++i) {
        for (const QGlyphRun& run : layout_->lineAt(i).glyphRuns()) {
            const QRawFont font = run.rawFont();
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype g = 0; g < glyphs.size(); ++g)
                outlines.addPath(font.pathForGlyph(glyphs[g]).translated(origin + positions[g]));
        }
    }
    // Text takes the pen's colour but a filled path takes a brush, so the pen's brush is handed
    // over.
    painter.fillPath(outlines, painter.pen().brush());
}

void drawChartText(QPainter& painter, const QRectF& rect, int flags, const QString& text) {
    ChartText(text, painter.font(), rect.width(), flags).draw(painter, rect);
}
