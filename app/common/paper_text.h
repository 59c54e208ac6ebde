// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QPainter;
class QRectF;
class QTextOption;

// Draws text in rect as QPainter::drawText(rect, text, option) does (one
// line, no wrapping), for paper: a bracket that right-to-left text shows
// mirrored is drawn as its own character turned over, not as the glyph of
// its mirror. A PDF maps each glyph back to the character the font gives
// it, so Qt's mirrored "(" reads as ")" to pdftotext, a viewer's search and
// copying; turned over, it reads as the "(" it is.
void drawPaperText(QPainter& painter, const QRectF& rect, const QString& text,
                   const QTextOption& option);
