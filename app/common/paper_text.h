// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QPainter;
class QPointF;
class QRectF;
class QTextLayout;
class QTextOption;

// Draws text in rect as QPainter::drawText(rect, text, option) does (one
// line, no wrapping), for paper: a bracket that right-to-left text shows
// mirrored is drawn as its own character turned over, not as the glyph of
// its mirror. A PDF maps each glyph back to the character the font gives
// it, so Qt's mirrored "(" reads as ")" to pdftotext, a viewer's search and
// copying; turned over, it reads as the "(" it is.
void drawPaperText(QPainter& painter, const QRectF& rect, const QString& text,
                   const QTextOption& option);

// The same for a text already laid out, drawn at origin as
// QTextLayout::draw(&painter, origin) would.
void drawLaidOutForPaper(QPainter& painter, const QTextLayout& layout, const QPointF& origin);
