// SPDX-License-Identifier: MIT
#include "common/paper_text.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QTextOption>

namespace {

// The glyph the font gives c itself, when the laid-out run shows another
// one (its mirror) in its place; 0 otherwise.
quint32 ownGlyphIfMirrored(const QGlyphRun& run, QChar c) {
    // A bracket shaped into several glyphs, or none, has no single glyph to compare, so it is left
    // as laid out.
    if (!c.hasMirrored() || run.glyphIndexes().size() != 1)
        return 0;
    // Looked up without any layout, so no mirroring applies; 0 also stands for a character the
    // font lacks.
    const quint32 own = run.rawFont().glyphIndexesForString(QString(c)).value(0);
    return own != 0 && run.glyphIndexes().constFirst() != own ? own : 0;
}

} // namespace

// Plain stretches are drawn in batches and turned brackets singly. In "א(ב)" with both brackets
// mirrored, index 1 flushes character 0 and index 3 flushes character 2, leaving the last call
// nothing to draw.
void drawLaidOutForPaper(QPainter& painter, const QTextLayout& layout, const QPointF& origin) {
    const QString text = layout.text();
    qsizetype drawnTo = 0;
    const auto drawUpTo = [&](qsizetype end) {
        if (end > drawnTo)
            for (const QGlyphRun& run : layout.glyphRuns(int(drawnTo), int(end - drawnTo)))
                painter.drawGlyphRun(origin, run);
        drawnTo = end;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!text.at(i).hasMirrored())
            continue;
        const QList<QGlyphRun> runs = layout.glyphRuns(int(i), 1);
        // A skipped character stays behind drawnTo, so the next batch still draws it.
        if (runs.size() != 1)
            continue;
        const QGlyphRun& run = runs.constFirst();
        const quint32 own = ownGlyphIfMirrored(run, text.at(i));
        if (own == 0)
            continue;
        drawUpTo(i);
        // Steps past the bracket, or a later batch would draw its mirrored glyph as well.
        drawnTo = i + 1;
        QGlyphRun turned = run;
        turned.setGlyphIndexes({own});
        const QPointF at = origin + run.positions().constFirst();
        // The flip is about the middle of the glyph's advance, which keeps it in its place: at x
        // 100 with advance 8 the middle is 104, so 100 and 108 change places.
        const qreal middle =
            at.x() + run.rawFont().advancesForGlyphIndexes(QList<quint32>{own}).value(0).x() / 2;
        painter.save();
        painter.translate(middle, 0);
        painter.scale(-1, 1);
        painter.translate(-middle, 0);
        painter.drawGlyphRun(origin, turned);
        painter.restore();
    }
    drawUpTo(text.size());
}

void drawPaperText(QPainter& painter, const QRectF& rect, const QString& text,
                   const QTextOption& option) {
    // The painter's device gives the layout the paper's resolution to measure the font by.
    QTextLayout layout(text, painter.font(), painter.device());
    QTextOption oneLine = option;
    oneLine.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(oneLine);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return;
    }
    // Alignment in option works within this width.
    line.setLineWidth(rect.width());
    layout.endLayout();
    // The line's height centred in rect, as drawText's vertical centring.
    drawLaidOutForPaper(painter, layout,
                        QPointF(rect.left(), rect.top() + (rect.height() - line.height()) / 2));
}
