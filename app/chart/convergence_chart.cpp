// SPDX-License-Identifier: MIT
#include "chart/convergence_chart.h"

#include "chart/chart_accessible.h"
#include "chart/chart_legend.h"
#include "chart/chart_text.h"
#include "chart/chart_tips.h"
#include "chart/kind_pen.h"
#include "common/bidi_isolate.h"
#include "common/kind_presentation.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <stdexcept>

using morvane::ConvergenceSeries;
using morvane::SeriesEnd;
using morvane::TSequenceKind;

namespace {

constexpr int maxDecimals = morvane::ratioDecimals;
constexpr double hitRadius = 8.0;
constexpr int pageRows = 10; // what Page Up and Page Down move the cursor by
// The frame around the plot, in pixels: the legend inset at each side and
// below the top, a gap under it, the plot's margins beside and below (outside
// its labels and axis titles), the ticks under the plot, and the vertical
// axis title's centre from the left edge.
constexpr double legendSideInset = 16;
constexpr double legendTopInset = 10;
constexpr double legendGap = 12;
constexpr double plotSideMargin = 24;
constexpr double plotBottomMargin = 16;
constexpr double tickLength = 4;
constexpr double verticalTitleCentre = 14;

QString horizontalAxisTitle() {
    return QStringLiteral("שורה ברשימה");
}
QString verticalAxisTitle() {
    return QStringLiteral("ספרות עשרוניות נכונות");
}

// The smallest step of 1, 2 or 5 times a power of ten that keeps ticks at
// least minSpacing pixels apart.
int tickStep(double pixelsPerUnit, double minSpacing) {
    for (int power = 1;; power *= 10)
        for (int factor : {1, 2, 5})
            if (factor * power * pixelsPerUnit >= minSpacing || factor * power >= 1000)
                return factor * power;
}

void paintEndMarker(QPainter& painter, const QPointF& at, SeriesEnd end, const QColor& colour,
                    bool bold);

} // namespace

// The plot's place in an area and its scales.
struct ConvergenceChart::Frame {
    QRectF area;
    ChartLegend legend; // the header and the legend, above the plot
    QPointF legendAt;
    QRectF plot;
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
    static const bool accessibleFactory =
        (QAccessible::installFactory(convergenceChartAccessible), true);
    Q_UNUSED(accessibleFactory);
    setObjectName(QStringLiteral("convergenceChart"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(480, 320);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ConvergenceChart::setData(std::optional<ChartData> data) {
    data_ = std::move(data);
    marks_.clear();
    cursor_ = -1;
    ++generation_;
    if (data_) {
        for (const TSequenceKind kind : kindsInMenuOrder) {
            if (kind == data_->current)
                cursor_ = int(marks_.size());
            const int points = int(data_->series.at(std::size_t(kind)).points.size());
            for (int point = 0; point < points; ++point)
                marks_.push_back({kind, point});
            marks_.push_back({kind, -1});
        }
    }
    QAccessibleEvent described(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
    update();
}

QStringList ConvergenceChart::headerLines() const {
    QStringList header;
    if (data_)
        header << QStringLiteral("ערכי התחלה: %1 ו־%2   ·   מפריד עשרוני: \"%3\"   ·   ברשימה: %4")
                      .arg(isolated(data_->first), isolated(data_->second),
                           isolated(QString::fromUcs4(&data_->decimalSeparator, 1)),
                           kindCaption(data_->current));
    else
        header << QStringLiteral("הרשימה ריקה: בחרו רצף בתפריט \"מצע איברים\".");
    header << QStringLiteral("ציר אנכי: ספרות עשרוניות נכונות – כמה מתשע־עשרה הספרות שאחרי "
                             "המפריד בטקסט היחס זהות, מהראשונה והלאה, לפיתוח העשרוני המדויק של "
                             "הגבול.");
    return header;
}

ChartLegend ConvergenceChart::legendFor(double width) const {
    return ChartLegend(headerLines(), data_ ? std::optional(data_->current) : std::nullopt, font(),
                       width);
}

ConvergenceChart::Frame ConvergenceChart::frameFor(const QRectF& area) const {
    const QFontMetricsF metrics(font());
    const double line = metrics.height();
    Frame frame{area,
                legendFor(area.width() - 2 * legendSideInset),
                area.topLeft() + QPointF(legendSideInset, legendTopInset),
                {},
                10};
    frame.plot = QRectF(area.left() + plotSideMargin + 2 * line +
                            metrics.horizontalAdvance(QString::number(maxDecimals)),
                        frame.legendAt.y() + frame.legend.height() + legendGap, 0, 0);
    frame.plot.setRight(area.right() - plotSideMargin);
    frame.plot.setBottom(area.bottom() - plotBottomMargin - 2 * line);
    if (data_) {
        int last = 0;
        for (const ConvergenceSeries& series : data_->series)
            last = std::max(
                {last, series.endRow, series.points.empty() ? 0 : series.points.back().row});
        frame.lastRow = std::max(10, (last + 9) / 10 * 10);
    }
    return frame;
}

ChartLegend ConvergenceChart::legendAt(const QSizeF& size, QPointF* topLeft) const {
    Frame frame = frameFor(QRectF(QPointF(0, 0), size));
    if (topLeft)
        *topLeft = frame.legendAt;
    return std::move(frame.legend);
}

QRectF ConvergenceChart::plotAt(const QSizeF& size) const {
    return frameFor(QRectF(QPointF(0, 0), size)).plot;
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
    painter.save();
    painter.setLayoutDirection(Qt::RightToLeft);
    painter.setFont(font());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, colours.color(QPalette::Base));
    painter.setPen(colours.color(QPalette::Text));
    frame.legend.paint(painter, frame.legendAt);
    paintDecimalsGrid(painter, frame);
    paintRowsGrid(painter, frame);
    paintAxes(painter, frame);
    for (const ConvergenceSeries* series : seriesInDrawingOrder())
        paintSeries(painter, frame, *series);
    painter.restore();
}

QColor ConvergenceChart::gridColour() const {
    QColor colour = palette().color(QPalette::Text);
    colour.setAlpha(40);
    return colour;
}

// A line for every decimal, the step's lines bolder and labelled at the left.
void ConvergenceChart::paintDecimalsGrid(QPainter& painter, const Frame& frame) const {
    const QRectF& plot = frame.plot;
    const QFontMetricsF metrics(font());
    const QColor text = palette().color(QPalette::Text);
    const int yStep = tickStep(plot.height() / maxDecimals, metrics.height() + 2);
    for (int d = 0; d <= maxDecimals; ++d) {
        painter.setPen(QPen(gridColour(), d % yStep == 0 ? 1.0 : 0.5));
        painter.drawLine(QPointF(plot.left(), frame.y(d)), QPointF(plot.right(), frame.y(d)));
        // The top line is always labelled; a step's label too close below
        // it gives way.
        const bool crowded = (maxDecimals - d) * plot.height() / maxDecimals < metrics.height();
        if (d != maxDecimals && (d % yStep != 0 || crowded))
            continue;
        painter.setPen(text);
        drawChartText(
            painter,
            QRectF(plot.left() - 40, frame.y(d) - metrics.height() / 2, 34, metrics.height()),
            Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter, QString::number(d));
    }
}

// A line for every step of rows, down to a tick under the plot and labelled
// there.
void ConvergenceChart::paintRowsGrid(QPainter& painter, const Frame& frame) const {
    const QRectF& plot = frame.plot;
    const QFontMetricsF metrics(font());
    const QColor text = palette().color(QPalette::Text);
    const int xStep =
        tickStep(plot.width() / frame.lastRow, metrics.horizontalAdvance(QStringLiteral("0000")));
    for (int row = 0; row <= frame.lastRow; row += xStep) {
        painter.setPen(QPen(gridColour(), 1.0));
        painter.drawLine(QPointF(frame.x(row), plot.top()),
                         QPointF(frame.x(row), plot.bottom() + tickLength));
        painter.setPen(text);
        drawChartText(painter,
                      QRectF(frame.x(row) - 30, plot.bottom() + tickLength, 60, metrics.height()),
                      Qt::AlignHCenter | Qt::AlignTop, QString::number(row));
    }
}

// The two axes and their titles, the vertical one turned to read upwards.
void ConvergenceChart::paintAxes(QPainter& painter, const Frame& frame) const {
    const QRectF& plot = frame.plot;
    const QFontMetricsF metrics(font());
    painter.setPen(QPen(palette().color(QPalette::Text), 1.0));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());

    drawChartText(painter,
                  QRectF(plot.left(), plot.bottom() + tickLength + metrics.height(), plot.width(),
                         metrics.height()),
                  Qt::AlignHCenter | Qt::AlignTop, horizontalAxisTitle());
    painter.save();
    painter.translate(frame.area.left() + verticalTitleCentre, plot.center().y());
    painter.rotate(-90);
    drawChartText(
        painter, QRectF(-plot.height() / 2, -metrics.height() / 2, plot.height(), metrics.height()),
        Qt::AlignCenter, verticalAxisTitle());
    painter.restore();
}

void ConvergenceChart::paintSeries(QPainter& painter, const Frame& frame,
                                   const ConvergenceSeries& series) const {
    const bool bold = data_ && series.kind == data_->current;
    const QColor colour = kindColour(series.kind, !bold);
    QPolygonF line;
    for (const morvane::ConvergencePoint& point : series.points)
        line << QPointF(frame.x(point.row), frame.y(point.correctDecimals));
    painter.setPen(kindPen(series.kind, !bold, bold ? 3.0 : 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(line);
    if (bold) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        for (const QPointF& p : line)
            painter.drawEllipse(p, 3.0, 3.0);
    }

    if (series.end != SeriesEnd::ConvertError)
        paintEndMarker(painter, frame.endMarker(series), series.end, colour, bold);
}

namespace {

// The end marker: a triangle pointing down for a wrapped term, a bar for the
// row cap, a cross for a failed division; larger and bolder for the list's
// run.
void paintEndMarker(QPainter& painter, const QPointF& at, SeriesEnd end, const QColor& colour,
                    bool bold) {
    const double r = bold ? 7.0 : 5.0;
    painter.setPen(QPen(colour, bold ? 2.5 : 1.5));
    painter.setBrush(Qt::NoBrush);
    switch (end) {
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

} // namespace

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
    backdrop_.paint(painter, *this);
    if (hasFocus())
        paintCursor(painter);
}

// A frame round the chart says it has the focus; the cursor's mark is ringed,
// and its tooltip stands in a box in the plot's corner away from it.
void ConvergenceChart::paintCursor(QPainter& painter) const {
    const QColor ink = palette().color(QPalette::Highlight);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setLayoutDirection(Qt::RightToLeft);
    painter.setPen(QPen(ink, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    if (cursor_ < 0) {
        painter.restore();
        return;
    }
    const QRectF plot = plotAt(size());
    const std::optional<QPointF> at = markPosition(cursor_, size());
    if (at) {
        painter.setPen(QPen(ink, 2.5));
        painter.drawEllipse(*at, 9.0, 9.0);
    }
    constexpr double padding = 6;
    // A text layout breaks lines at U+2028, not at a line feed; the box is as
    // wide as its longest line, up to half the plot.
    const QString tip = markTip(cursor_).replace(QLatin1Char('\n'), QChar::LineSeparator);
    constexpr int flags = Qt::AlignRight | Qt::AlignAbsolute | Qt::TextWordWrap;
    const double room = std::min(plot.width() / 2 - 2 * padding, 360.0);
    const double width = std::ceil(ChartText(tip, font(), room, flags).naturalWidth());
    const ChartText words(tip, font(), width, flags);
    const bool onTheRight = !at || at->x() > plot.center().x();
    const bool high = at && at->y() < plot.center().y();
    QRectF box(0, 0, width + 2 * padding, words.height() + 2 * padding);
    box.moveLeft(onTheRight ? plot.left() + padding : plot.right() - padding - box.width());
    box.moveTop(high ? plot.bottom() - padding - box.height() : plot.top() + padding);
    painter.setPen(QPen(ink, 1));
    painter.setBrush(palette().color(QPalette::Base));
    painter.drawRect(box);
    painter.setPen(palette().color(QPalette::Text));
    painter.setFont(font());
    words.draw(painter, box.adjusted(padding, padding, -padding, -padding));
    painter.restore();
}

// Marks are made from the data and cleared with it.
const ConvergenceSeries& ConvergenceChart::seriesOf(const Mark& mark) const {
    if (!data_)
        throw std::logic_error("a chart mark without chart data");
    return data_->series.at(std::size_t(mark.kind));
}

int ConvergenceChart::markRow(const Mark& mark) const {
    const ConvergenceSeries& series = seriesOf(mark);
    return mark.point < 0 ? series.endRow : series.points.at(std::size_t(mark.point)).row;
}

QString ConvergenceChart::markTip(int mark) const {
    const Mark& at = marks_.at(std::size_t(mark));
    const ConvergenceSeries& series = seriesOf(at);
    const QString caption = kindCaption(at.kind);
    return at.point < 0 ? endTip(caption, series)
                        : pointTip(caption, series.points.at(std::size_t(at.point)));
}

QString ConvergenceChart::markText(int mark) const {
    return spokenTip(markTip(mark));
}

std::optional<QPointF> ConvergenceChart::markPosition(int mark, const QSizeF& size) const {
    const Mark& at = marks_.at(std::size_t(mark));
    const ConvergenceSeries& series = seriesOf(at);
    const Frame frame = frameFor(QRectF(QPointF(0, 0), size));
    if (at.point >= 0) {
        const morvane::ConvergencePoint& point = series.points.at(std::size_t(at.point));
        return QPointF(frame.x(point.row), frame.y(point.correctDecimals));
    }
    if (series.end == SeriesEnd::ConvertError)
        return std::nullopt;
    return frame.endMarker(series);
}

QString ConvergenceChart::summary() const {
    QStringList lines = headerLines();
    // The header says what the vertical axis counts.
    lines << QStringLiteral("ציר אופקי: %1.").arg(horizontalAxisTitle());
    if (data_)
        for (const TSequenceKind kind : kindsInMenuOrder) {
            const ConvergenceSeries& series = data_->series.at(std::size_t(kind));
            const QString caption = kindCaption(kind);
            QString line =
                caption + QStringLiteral(": ") + QString::fromUtf16(presentationOf(kind).lineName) +
                (kind == data_->current ? QStringLiteral(" מודגש, הרצף שברשימה") : QString()) +
                QStringLiteral(", %1 נקודות. ").arg(series.points.size());
            // The end's tooltip without its caption: where and why it ends.
            line += endTip(caption, series).section(QLatin1Char('\n'), 1);
            lines << line;
        }
    return lines.join(QLatin1Char('\n'));
}

QString ConvergenceChart::keysText() {
    return QStringLiteral("חץ ימינה ושמאלה: הנקודה הבאה או הקודמת ברצף. חץ למטה ולמעלה: הרצף "
                          "הבא או הקודם במקרא. Home ו־End: תחילת הרצף וסופו. Page Down ו־Page "
                          "Up: עשר שורות קדימה או אחורה.");
}

void ConvergenceChart::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers taken =
        Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::ShiftModifier;
    if (cursor_ < 0 || (event->modifiers() & taken) != 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The marks of the cursor's series, first to last.
    const Mark at = marks_.at(std::size_t(cursor_));
    int first = cursor_;
    int last = cursor_;
    while (first > 0 && marks_.at(std::size_t(first) - 1).kind == at.kind)
        --first;
    while (last + 1 < int(marks_.size()) && marks_.at(std::size_t(last) + 1).kind == at.kind)
        ++last;
    // The mark of another series nearest the cursor's row, the earlier of two.
    const auto nearestIn = [this, &at](int from, int step) {
        const TSequenceKind kind = marks_.at(std::size_t(from)).kind;
        const int row = markRow(at);
        int best = from;
        for (int i = from;
             i >= 0 && i < int(marks_.size()) && marks_.at(std::size_t(i)).kind == kind;
             i += step) {
            const int distance = std::abs(markRow(marks_.at(std::size_t(i))) - row);
            const int bestDistance = std::abs(markRow(marks_.at(std::size_t(best))) - row);
            if (distance < bestDistance || (distance == bestDistance && i < best))
                best = i;
        }
        return best;
    };
    switch (event->key()) {
    case Qt::Key_Right:
        moveCursor(std::min(cursor_ + 1, last));
        break;
    case Qt::Key_Left:
        moveCursor(std::max(cursor_ - 1, first));
        break;
    case Qt::Key_PageDown:
        moveCursor(std::min(cursor_ + pageRows, last));
        break;
    case Qt::Key_PageUp:
        moveCursor(std::max(cursor_ - pageRows, first));
        break;
    case Qt::Key_Home:
        moveCursor(first);
        break;
    case Qt::Key_End:
        moveCursor(last);
        break;
    case Qt::Key_Down:
        moveCursor(last + 1 < int(marks_.size()) ? nearestIn(last + 1, 1) : cursor_);
        break;
    case Qt::Key_Up:
        moveCursor(first > 0 ? nearestIn(first - 1, -1) : cursor_);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

// The cursor is drawn, and a screen reader told that the focus is on its mark.
void ConvergenceChart::moveCursor(int mark) {
    cursor_ = mark;
    update();
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(cursor_);
    QAccessible::updateAccessibility(&focus);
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
