// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

#include <memory>

class QPainter;
class QTextLayout;

// A text of the chart laid out once, in a box of a given width: right to
// left, aligned as Qt's alignment flags say (Qt::AlignAbsolute for the
// literal side), and wrapped at word breaks when they hold
// Qt::TextWordWrap. Its glyphs are drawn as text on the screen and in a PNG,
// and as outlines in an SVG: an SVG viewer lays out a <text> element again,
// by its own bidirectional rules and fonts, and would reorder a Hebrew line
// cut into runs (QSvgGenerator writes one element per run).
class ChartText {
  public:
    ChartText(const QString& text, const QFont& font, double width, int flags);
    ~ChartText();
    ChartText(ChartText&&) noexcept;
    ChartText& operator=(ChartText&&) noexcept;

    double height() const { return height_; }
    // The width of the widest line.
    double naturalWidth() const;
    int lineCount() const;

    // Draws the text in rect (as wide as the layout's width), placed
    // vertically by the flags' vertical alignment.
    void draw(QPainter& painter, const QRectF& rect) const;

  private:
    std::unique_ptr<QTextLayout> layout_;
    double height_ = 0;
    int flags_;
};

// Lays out and draws a text in one step.
void drawChartText(QPainter& painter, const QRectF& rect, int flags, const QString& text);
