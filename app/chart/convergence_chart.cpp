// SPDX-License-Identifier: MIT
#include "chart/convergence_chart.h"

#include "chart/chart_tips.h"
#include "common/kind_captions.h"
#include "common/qt_hebrew.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

using morvane::ConvergenceSeries;
using morvane::SeriesEnd;
using morvane::TSequenceKind;

namespace {

constexpr int maxDecimals = 19;
constexpr double hitRadius = 8.0;

// One colour per kind, in kind order (Okabe and Ito's palette, which stays
// apart for the common kinds of colour blindness).
const std::array<QColor, 6> kindColours = {QColor(0xD5, 0x5E, 0x00), QColor(0x00, 0x72, 0xB2),
                                           QColor(0x00, 0x9E, 0x73), QColor(0xCC, 0x79, 0xA7),
                                           QColor(0xE6, 0x9F, 0x00), QColor(0x56, 0xB4, 0xE9)};

QColor faint(QColor colour) {
    colour.setAlpha(115);
    return colour;
}

// The smallest step of 1, 2 or 5 times a power of ten that keeps ticks at
// least minSpacing pixels apart.
int tickStep(double pixelsPerUnit, double minSpacing) {
    for (int power = 1;; power *= 10)
        for (int factor : {1, 2, 5})
            if (factor * power * pixelsPerUnit >= minSpacing || factor * power >= 1000)
                return factor * power;
}

} // namespace

// The plot's place in an area and its scales.
struct ConvergenceChart::Frame {
    QRectF area;
    QRectF plot;
    QRectF legend;
    int lastRow = 10;

    double x(double row) const { return plot.left() + row / lastRow * plot.width(); }
    double y(double decimals) const {
        return plot.bottom() - decimals / maxDecimals * plot.height();
    }
    // Where a series' end marker stands: at its end row, level with its
    // last point.
    QPointF endMarker(const ConvergenceSeries& series) const {
        const int lastDecimals = series.points.empty() ? 0 : series.points.back().correctDecimals;
        return {x(series.endRow), y(lastDecimals)};
    }
};

ConvergenceChart::ConvergenceChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("convergenceChart"));
    setMouseTracking(true);
    setMinimumSize(480, 320);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ConvergenceChart::setData(std::optional<ChartData> data) {
    data_ = std::move(data);
    update();
}

ConvergenceChart::Frame ConvergenceChart::frameFor(const QRectF& area) const {
    const QFontMetricsF metrics(font());
    const double line = metrics.height();
    Frame frame;
    frame.area = area;
    const double top = area.top() + 10 + 2 * line + 8;
    frame.legend = QRectF(area.left() + 16, top, area.width() - 32, line + 8);
    frame.plot =
        QRectF(area.left() + 24 + 2 * line + metrics.horizontalAdvance(QStringLiteral("19")),
               frame.legend.bottom() + 12, 0, 0);
    frame.plot.setRight(area.right() - 24);
    frame.plot.setBottom(area.bottom() - 16 - 2 * line);
    if (data_) {
        int last = 0;
        for (const ConvergenceSeries& series : data_->series)
            last = std::max(
                {last, series.endRow, series.points.empty() ? 0 : series.points.back().row});
        frame.lastRow = std::max(10, (last + 9) / 10 * 10);
    }
    return frame;
}

QPointF ConvergenceChart::pointAt(TSequenceKind kind, int row, const QSizeF& size) const {
    const Frame frame = frameFor(QRectF(QPointF(0, 0), size));
    if (data_)
        for (const morvane::ConvergencePoint& point : data_->series.at(std::size_t(kind)).points)
            if (point.row == row)
                return {frame.x(row), frame.y(point.correctDecimals)};
    return {};
}

void ConvergenceChart::paintChart(QPainter& painter, const QRectF& area) const {
    const Frame frame = frameFor(area);
    const QPalette& colours = palette();
    const QFontMetricsF metrics(font());
    painter.save();
    painter.setLayoutDirection(Qt::RightToLeft);
    painter.setFont(font());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, colours.color(QPalette::Base));
    painter.setPen(colours.color(QPalette::Text));

    // Header: the start values and separator of the list, and what the
    // vertical axis counts.
    const QRectF headerLine(area.left() + 16, area.top() + 10, area.width() - 32, metrics.height());
    const auto drawRight = [&](const QRectF& rect, const QString& text) {
        painter.drawText(rect, Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter,
                         metrics.elidedText(text, Qt::ElideLeft, rect.width()));
    };
    if (data_) {
        drawRight(headerLine,
                  QStringLiteral("ערכי התחלה: %1 ו־%2   ·   מפריד עשרוני: \"%3\"   ·   ברשימה: %4")
                      .arg(isolated(data_->first), isolated(data_->second),
                           isolated(QString::fromUcs4(&data_->decimalSeparator, 1)),
                           kindCaption(data_->current)));
    } else {
        drawRight(headerLine, QStringLiteral("הרשימה ריקה: בחרו רצף בתפריט \"מצע איברים\"."));
    }
    drawRight(headerLine.translated(0, metrics.height()),
              QStringLiteral("ציר אנכי: ספרות עשרוניות נכונות – כמה מתשע־עשרה הספרות שאחרי "
                             "המפריד בטקסט היחס זהות, מהראשונה והלאה, לפיתוח העשרוני המדויק של "
                             "הגבול."));

    // Grid, ticks and their labels.
    const QRectF& plot = frame.plot;
    QColor gridColour = colours.color(QPalette::Text);
    gridColour.setAlpha(40);
    const int yStep = tickStep(plot.height() / maxDecimals, metrics.height() + 2);
    for (int d = 0; d <= maxDecimals; ++d) {
        painter.setPen(QPen(gridColour, d % yStep == 0 ? 1.0 : 0.5));
        painter.drawLine(QPointF(plot.left(), frame.y(d)), QPointF(plot.right(), frame.y(d)));
        if (d % yStep != 0 && d != maxDecimals)
            continue;
        painter.setPen(colours.color(QPalette::Text));
        painter.drawText(
            QRectF(plot.left() - 40, frame.y(d) - metrics.height() / 2, 34, metrics.height()),
            Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter, QString::number(d));
    }
    const int xStep =
        tickStep(plot.width() / frame.lastRow, metrics.horizontalAdvance(QStringLiteral("0000")));
    for (int row = 0; row <= frame.lastRow; row += xStep) {
        painter.setPen(QPen(gridColour, 1.0));
        painter.drawLine(QPointF(frame.x(row), plot.top()),
                         QPointF(frame.x(row), plot.bottom() + 4));
        painter.setPen(colours.color(QPalette::Text));
        painter.drawText(QRectF(frame.x(row) - 30, plot.bottom() + 4, 60, metrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop, QString::number(row));
    }
    painter.setPen(QPen(colours.color(QPalette::Text), 1.0));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());

    // Axis titles.
    painter.drawText(
        QRectF(plot.left(), plot.bottom() + 4 + metrics.height(), plot.width(), metrics.height()),
        Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("שורה ברשימה"));
    painter.save();
    painter.translate(area.left() + 14, plot.center().y());
    painter.rotate(-90);
    painter.drawText(
        QRectF(-plot.height() / 2, -metrics.height() / 2, plot.height(), metrics.height()),
        Qt::AlignCenter, QStringLiteral("ספרות עשרוניות נכונות"));
    painter.restore();

    for (const ConvergenceSeries* series : seriesInDrawingOrder())
        paintSeries(painter, frame, *series);
    paintLegend(painter, frame);
    painter.restore();
}

void ConvergenceChart::paintSeries(QPainter& painter, const Frame& frame,
                                   const ConvergenceSeries& series) const {
    const bool bold = series.kind == data_->current;
    const QColor full = kindColours.at(std::size_t(series.kind));
    const QColor colour = bold ? full : faint(full);
    QPolygonF line;
    for (const morvane::ConvergencePoint& point : series.points)
        line << QPointF(frame.x(point.row), frame.y(point.correctDecimals));
    painter.setPen(QPen(colour, bold ? 3.0 : 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(line);
    if (bold) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        for (const QPointF& p : line)
            painter.drawEllipse(p, 3.0, 3.0);
    }

    if (series.end == SeriesEnd::ConvertError)
        return;
    // The end marker: a triangle pointing down for a wrapped term, a bar for
    // the row cap, a cross for a failed division.
    const QPointF at = frame.endMarker(series);
    const double r = bold ? 7.0 : 5.0;
    painter.setPen(QPen(colour, bold ? 2.5 : 1.5));
    painter.setBrush(Qt::NoBrush);
    switch (series.end) {
    case SeriesEnd::NegativeTerm:
        painter.drawPolygon(
            QPolygonF{at + QPointF(-r, -r * 0.6), at + QPointF(r, -r * 0.6), at + QPointF(0, r)});
        break;
    case SeriesEnd::RowCap:
        painter.drawRect(QRectF(at - QPointF(r * 0.6, r), QSizeF(r * 1.2, r * 2)));
        break;
    case SeriesEnd::DivisionError:
        painter.drawLine(at + QPointF(-r, -r), at + QPointF(r, r));
        painter.drawLine(at + QPointF(-r, r), at + QPointF(r, -r));
        break;
    case SeriesEnd::ConvertError:
        break;
    }
}

void ConvergenceChart::paintLegend(QPainter& painter, const Frame& frame) const {
    const QFontMetricsF metrics(font());
    QFont boldFont = font();
    boldFont.setBold(true);
    const QFontMetricsF boldMetrics(boldFont);
    const double sample = 26;
    double right = frame.legend.right();
    for (const KindCaption& item : kindsInMenuOrder) {
        const TSequenceKind kind = item.kind;
        const bool bold = data_ && data_->current == kind;
        const QString caption = QString::fromUtf16(item.caption);
        const QColor full = kindColours.at(std::size_t(kind));
        const double y = frame.legend.center().y();
        painter.setPen(QPen(bold || !data_ ? full : faint(full), bold ? 3.0 : 1.5));
        painter.drawLine(QPointF(right - sample, y), QPointF(right, y));
        painter.setFont(bold ? boldFont : font());
        painter.setPen(palette().color(QPalette::Text));
        const double width = (bold ? boldMetrics : metrics).horizontalAdvance(caption);
        painter.drawText(
            QRectF(right - sample - 6 - width, frame.legend.top(), width, frame.legend.height()),
            Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter, caption);
        right -= sample + 6 + width + 22;
    }
    painter.setFont(font());
}

QString ConvergenceChart::toolTipAt(const QPointF& position, const QSizeF& size) const {
    if (!data_)
        return {};
    const Frame frame = frameFor(QRectF(QPointF(0, 0), size));
    double nearest = hitRadius;
    QString text;
    for (const ConvergenceSeries* series : seriesInDrawingOrder()) {
        const QString caption = kindCaption(series->kind);
        for (const morvane::ConvergencePoint& point : series->points) {
            const QPointF at(frame.x(point.row), frame.y(point.correctDecimals));
            const double distance = QLineF(at, position).length();
            if (distance <= nearest) {
                nearest = distance;
                text = pointTip(caption, point);
            }
        }
        if (series->end == SeriesEnd::ConvertError)
            continue;
        const QPointF at = frame.endMarker(*series);
        const double distance = QLineF(at, position).length();
        if (distance <= nearest) {
            nearest = distance;
            text = endTip(caption, *series);
        }
    }
    return text;
}

std::vector<const ConvergenceSeries*> ConvergenceChart::seriesInDrawingOrder() const {
    std::vector<const ConvergenceSeries*> order;
    if (!data_)
        return order;
    for (const ConvergenceSeries& series : data_->series)
        if (series.kind != data_->current)
            order.push_back(&series);
    order.push_back(&data_->series.at(std::size_t(data_->current)));
    return order;
}

void ConvergenceChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintChart(painter, rect());
}

bool ConvergenceChart::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString text = toolTipAt(help->pos(), size());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        return true;
    }
    return QWidget::event(event);
}
