// SPDX-License-Identifier: MIT
#include "chart/convergence_chart.h"

#include "chart/chart_accessible.h"
#include "chart/chart_frame.h"
#include "chart/chart_layers.h"
#include "chart/chart_text.h"
#include "chart/chart_tips.h"
#include "common/interface_direction.h"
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

// How far from a mark's centre toolTipAt() still finds it, in the chart's own units; a distance of
// exactly 8 counts.
constexpr double hitRadius = 8.0;

} // namespace

ConvergenceChart::ConvergenceChart(QWidget* parent) : QWidget(parent) {
    // A function's static is initialised once, so the factory is installed with the first chart
    // and not again with later ones. The comma expression turns the void call into a value that
    // can initialise it.
    static const bool accessibleFactory =
        (QAccessible::installFactory(convergenceChartAccessible), true);
    Q_UNUSED(accessibleFactory);
    setObjectName(QStringLiteral("convergenceChart"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(480, 320);
    // Qt then does not erase the background before paintEvent(), so the painting has to cover the
    // whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Data, marks and cursor change together: marks hold indexes into the data's series, so old ones
// must not outlive it. Without data there are no marks and the cursor stays at -1, which the
// painting and the keys test before they use it.
void ConvergenceChart::setData(std::optional<ChartData> data) {
    data_ = std::move(data);
    marks_.clear();
    cursor_ = -1;
    // Counted for a clearing too, so that paintEvent() hands the backdrop a new number whenever
    // the data was replaced.
    ++generation_;
    if (data_) {
        marks_ = chartMarks(*data_);
        // The cursor starts on the listed kind's first mark: if three marks of another kind come
        // before it, at index 3.
        const auto start = std::find_if(marks_.begin(), marks_.end(), [this](const Mark& mark) {
            return mark.kind == data_->current;
        });
        cursor_ = int(start - marks_.begin());
    }
    QAccessibleEvent described(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
    update();
}

// Painting, tooltips and the cursor all take their geometry from here, which keeps what is hit and
// what is drawn at the same place.
ChartFrame ConvergenceChart::frameFor(const QRectF& area) const {
    return chartFrame(area, font(), data_);
}

ChartFrame ConvergenceChart::frameAt(const QSizeF& size) const {
    return frameFor(QRectF(QPointF(0, 0), size));
}

// The frame is a local copy, so its legend can be moved out. The corner is written only when the
// caller passes a pointer for it.
ChartLegend ConvergenceChart::legendAt(const QSizeF& size, QPointF* topLeft) const {
    ChartFrame frame = frameAt(size);
    if (topLeft)
        *topLeft = frame.legendAt;
    return std::move(frame.legend);
}

QRectF ConvergenceChart::plotAt(const QSizeF& size) const {
    return frameAt(size).plot;
}

// Looks for the row's number among the points instead of using it as an index. Without data, or
// without such a row, the result is (0, 0).
QPointF ConvergenceChart::pointAt(TSequenceKind kind, int row, const QSizeF& size) const {
    const ChartFrame frame = frameAt(size);
    if (data_)
        for (const morvane::ConvergencePoint& point : data_->series.at(std::size_t(kind)).points)
            if (point.row == row)
                return frame.pointOf(point);
    return {};
}

// Leaves the cursor out, so the pictures and the printout made through it do not show one.
void ConvergenceChart::paintChart(QPainter& painter, const QRectF& area) const {
    paintChartLayers(painter, frameFor(area), data_, palette(), font());
}

QString ConvergenceChart::toolTipAt(const QPointF& position, const QSizeF& size) const {
    if (!data_)
        return {};
    const ChartFrame frame = frameAt(size);
    // The limit shrinks to each closer mark found. A tie goes to the later one, which is drawn
    // later: distances 5 and 5 give the second mark, 3 and 6 the first.
    double nearest = hitRadius;
    QString text;
    for (const ConvergenceSeries* series : data_->seriesInDrawingOrder()) {
        const QString caption = kindCaption(series->kind);
        for (const morvane::ConvergencePoint& point : series->points) {
            const double distance = QLineF(frame.pointOf(point), position).length();
            if (distance <= nearest) {
                nearest = distance;
                text = pointTip(caption, point);
            }
        }
        // This end has no marker to hit, just as markPositionIn() gives no position for it.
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

void ConvergenceChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The backdrop calls back for the chart's layers when it needs them; the cursor goes on top
    // afterwards, so that moving it does not require those layers to be drawn again.
    backdrop_.paint(painter, *this, generation_,
                    [this](QPainter& layers, const QRectF& area) { paintChart(layers, area); });
    if (hasFocus())
        paintCursor(painter);
}

// A frame round the chart says it has the focus; the cursor's mark is ringed,
// and its tooltip stands in a box in the plot's corner away from it.
void ConvergenceChart::paintCursor(QPainter& painter) const {
    const QColor ink = palette().color(QPalette::Highlight);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setLayoutDirection(interfaceDirection());
    painter.setPen(QPen(ink, 2));
    painter.setBrush(Qt::NoBrush);
    // The pen is 2 wide and centred on the line, so an inset of 1 keeps the whole stroke inside
    // the widget.
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    // An empty list has no mark to ring or describe, so the focus frame is all that is drawn.
    if (cursor_ < 0) {
        painter.restore();
        return;
    }
    const ChartFrame frame = frameAt(size());
    const QRectF& plot = frame.plot;
    const std::optional<QPointF> at = markPositionIn(cursor_, frame);
    if (at) {
        painter.setPen(QPen(ink, 2.5));
        painter.drawEllipse(*at, 9.0, 9.0);
    }
    constexpr double padding = 6;
    // A text layout breaks lines at U+2028, not at a line feed; the box is as
    // wide as its longest line, up to half the plot.
    const QString tip = markTip(cursor_).replace(QLatin1Char('\n'), QChar::LineSeparator);
    constexpr int flags = Qt::AlignRight | Qt::AlignAbsolute | Qt::TextWordWrap;
    // A plot 600 wide leaves 300 - 12 = 288 for the words; one 900 wide would leave 438, which is
    // cut to 360.
    const double room = std::min(plot.width() / 2 - 2 * padding, 360.0);
    // Laid out twice: first in all the room, to learn the widest line, then at that width, so the
    // box fits its words. Rounding up keeps the second layout from breaking a line that fitted in
    // the first.
    const double width = std::ceil(ChartText(tip, font(), room, flags).naturalWidth());
    const ChartText words(tip, font(), width, flags);
    // The box takes the corner opposite the mark: a mark at the upper right, y growing downwards,
    // sends it to the bottom left. Without a position it stands at the top left.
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

// A negative point index stands for the series' end. The checked at() throws for an index outside
// marks_, so -1 must not be passed.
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
    return markPositionIn(mark, frameAt(size));
}

// Takes a frame already laid out, so paintCursor() can share its own instead of computing a second
// one.
std::optional<QPointF> ConvergenceChart::markPositionIn(int mark, const ChartFrame& frame) const {
    const Mark& at = marks_.at(std::size_t(mark));
    const ConvergenceSeries& series = seriesOf(at);
    if (at.point >= 0)
        return frame.pointOf(series.points.at(std::size_t(at.point)));
    if (series.end == SeriesEnd::ConvertError)
        return std::nullopt;
    return frame.endMarker(series);
}

QString ConvergenceChart::summary() const {
    return chartSummary(data_);
}

void ConvergenceChart::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers taken =
        Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::ShiftModifier;
    // Keys held with one of these modifiers are left to the base class. The keypad modifier is not
    // among them, so arrows on the numeric keypad work too.
    const std::optional<int> next = cursor_ < 0 || (event->modifiers() & taken) != 0
                                        ? std::nullopt
                                        : markAfterKey(marks_, cursor_, Qt::Key(event->key()));
    // The base class ignores a key it has no use for, which lets it travel on to the parent
    // widget.
    if (!next) {
        QWidget::keyPressEvent(event);
        return;
    }
    moveCursor(*next);
    event->accept();
}

// The cursor is drawn, and a screen reader told that the focus is on its mark.
void ConvergenceChart::moveCursor(int mark) {
    cursor_ = mark;
    update();
    QAccessibleEvent focus(this, QAccessible::Focus);
    // The mark's index serves as the child's number, so the cursor has to be set before the event
    // is built.
    focus.setChild(cursor_);
    QAccessible::updateAccessibility(&focus);
}

// Only tooltip requests are answered here. The rest has to reach QWidget::event(), which calls
// paintEvent() and keyPressEvent().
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
