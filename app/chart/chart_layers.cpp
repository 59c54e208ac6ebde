// SPDX-License-Identifier: MIT
#include "chart/chart_layers.h"

#include "chart/chart_text.h"
#include "chart/chart_tips.h"
#include "chart/kind_pen.h"
#include "common/interface_direction.h"

#include <QFontMetricsF>
#include <QPainter>

using morvane::ConvergenceSeries;
using morvane::SeriesEnd;

namespace {

QColor gridColour(const QPalette& colours) {
    // Taken from the text colour at an alpha of 40 out of 255, so the grid stays faint against the
    // base in light and dark palettes alike.
    QColor colour = colours.color(QPalette::Text);
    colour.setAlpha(40);
    return colour;
}

// A line for every decimal, the step's lines bolder and labelled at the left.
void paintDecimalsGrid(QPainter& painter, const ChartFrame& frame, const QPalette& colours,
                       const QFont& font) {
    const QRectF& plot = frame.plot;
    const QFontMetricsF metrics(font);
    const QColor text = colours.color(QPalette::Text);
    const int yStep = decimalsStep(plot.height(), metrics.height());
    for (int d = 0; d <= ChartFrame::maxDecimals; ++d) {
        // Set anew on each pass, since drawing a label leaves the painter with the opaque text
        // pen.
        painter.setPen(QPen(gridColour(colours), d % yStep == 0 ? 1.0 : 0.5));
        painter.drawLine(QPointF(plot.left(), frame.y(d)), QPointF(plot.right(), frame.y(d)));
        // The top line gets its label even when it is no multiple of the step; its line is then a
        // thin one.
        if (!decimalsLabelled(d, yStep, plot.height(), metrics.height()))
            continue;
        painter.setPen(text);
        // The box ends 6 pixels short of the axis and is centred on the grid line. AlignAbsolute
        // stops Qt from mirroring AlignRight in a right-to-left layout.
        drawChartText(
            painter,
            QRectF(plot.left() - 40, frame.y(d) - metrics.height() / 2, 34, metrics.height()),
            Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter, QString::number(d));
    }
}

// A line for every step of rows, down to a tick under the plot and labelled
// there.
void paintRowsGrid(QPainter& painter, const ChartFrame& frame, const QPalette& colours,
                   const QFont& font) {
    const QRectF& plot = frame.plot;
    const QFontMetricsF metrics(font);
    const QColor text = colours.color(QPalette::Text);
    // Four zeros stand for the widest row label expected, so labels of up to four digits keep
    // clear of each other at the chosen step.
    const int xStep =
        rowsStep(plot.width(), frame.lastRow, metrics.horizontalAdvance(QStringLiteral("0000")));
    for (int row = 0; row <= frame.lastRow; row += xStep) {
        painter.setPen(QPen(gridColour(colours), 1.0));
        painter.drawLine(QPointF(frame.x(row), plot.top()),
                         QPointF(frame.x(row), plot.bottom() + ChartFrame::tickLength));
        painter.setPen(text);
        // The box reaches 30 pixels to each side of the tick, which puts the number's centre under
        // its line.
        drawChartText(
            painter,
            QRectF(frame.x(row) - 30, plot.bottom() + ChartFrame::tickLength, 60, metrics.height()),
            Qt::AlignHCenter | Qt::AlignTop, QString::number(row));
    }
}

// The two axes and their titles, the vertical one turned to read upwards.
void paintAxes(QPainter& painter, const ChartFrame& frame, const QPalette& colours,
               const QFont& font) {
    const QRectF& plot = frame.plot;
    const QFontMetricsF metrics(font);
    painter.setPen(QPen(colours.color(QPalette::Text), 1.0));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());

    // Placed a full text line below the ticks, under the row numbers that paintRowsGrid draws
    // there.
    drawChartText(painter,
                  QRectF(plot.left(), plot.bottom() + ChartFrame::tickLength + metrics.height(),
                         plot.width(), metrics.height()),
                  Qt::AlignHCenter | Qt::AlignTop, horizontalAxisTitle());
    painter.save();
    // The origin moves to the title's centre before the turn, so a box centred on (0, 0) ends up
    // centred beside the plot. Its width is the plot's height because after the turn it runs along
    // the vertical axis.
    painter.translate(frame.area.left() + ChartFrame::verticalTitleCentre, plot.center().y());
    painter.rotate(-90);
    drawChartText(
        painter, QRectF(-plot.height() / 2, -metrics.height() / 2, plot.height(), metrics.height()),
        Qt::AlignCenter, verticalAxisTitle());
    painter.restore();
}

// The end marker: a triangle pointing down for a wrapped term, a bar for the
// row cap, a cross for a failed division; larger and bolder for the list's
// run.
void paintEndMarker(QPainter& painter, const QPointF& at, SeriesEnd end, const QColor& colour,
                    bool bold) {
    // Half the marker's size, from which each shape is scaled. For the bold run the triangle
    // reaches 7 pixels to each side, 4.2 up and 7 down, as y grows downwards.
    const double r = bold ? 7.0 : 5.0;
    painter.setPen(QPen(colour, bold ? 2.5 : 1.5));
    painter.setBrush(Qt::NoBrush);
    switch (end) {
    case SeriesEnd::NegativeTerm:
        painter.drawPolygon(
            QPolygonF{at + QPointF(-r, -r * 0.6), at + QPointF(r, -r * 0.6), at + QPointF(0, r)});
        break;
    case SeriesEnd::RowCap:
        // Centred on the marker's point: 8.4 by 14 pixels when bold, 6 by 10 otherwise.
        painter.drawRect(QRectF(at - QPointF(r * 0.6, r), QSizeF(r * 1.2, r * 2)));
        break;
    case SeriesEnd::DivisionError:
        painter.drawLine(at + QPointF(-r, -r), at + QPointF(r, r));
        painter.drawLine(at + QPointF(-r, r), at + QPointF(r, -r));
        break;
    // Nothing to draw; paintSeries does not call this function for such an end.
    case SeriesEnd::ConvertError:
        break;
    }
}

void paintSeries(QPainter& painter, const ChartFrame& frame, const ConvergenceSeries& series,
                 bool bold) {
    const QColor colour = kindColour(series.kind, !bold);
    QPolygonF line;
    for (const morvane::ConvergencePoint& point : series.points)
        line << frame.pointOf(point);
    painter.setPen(kindPen(series.kind, !bold, bold ? 3.0 : 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(line);
    // Dots mark the points of the list's run. They also make a lone point visible, since a
    // polyline of one point draws nothing. The pen is switched off so that the wide line pen adds
    // no outline to them.
    if (bold) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        for (const QPointF& p : line)
            painter.drawEllipse(p, 3.0, 3.0);
    }

    if (series.end != SeriesEnd::ConvertError)
        paintEndMarker(painter, frame.endMarker(series), series.end, colour, bold);
}

} // namespace

void paintChartLayers(QPainter& painter, const ChartFrame& frame,
                      const std::optional<ChartData>& data, const QPalette& colours,
                      const QFont& font) {
    // Paired with the restore at the end, so the caller gets its font, pen, hints and layout
    // direction back.
    painter.save();
    painter.setLayoutDirection(interfaceDirection());
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing);
    // Comes first and covers the whole area: ChartBackdrop hands over a new pixmap whose pixels
    // are not initialised, and whatever is left unpainted would show.
    painter.fillRect(frame.area, colours.color(QPalette::Base));
    painter.setPen(colours.color(QPalette::Text));
    frame.legend.paint(painter, frame.legendAt);
    paintDecimalsGrid(painter, frame, colours, font);
    paintRowsGrid(painter, frame, colours, font);
    paintAxes(painter, frame, colours, font);
    // Without data the frame still gets its header, grids and axes, with no series over them.
    if (data)
        for (const ConvergenceSeries* series : data->seriesInDrawingOrder())
            paintSeries(painter, frame, *series, series->kind == data->current);
    painter.restore();
}
