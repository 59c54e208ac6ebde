// SPDX-License-Identifier: MIT
#pragma once

#include "chart/chart_backdrop.h"
#include "chart/chart_cursor.h"
#include "chart/chart_data.h"
#include "chart/chart_legend.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class QPainter;
struct ChartFrame;

// Correct decimals against the row, drawn with QPainter: the current run bold,
// the other kinds faint, a marker where each series ends, the legend in the
// sequence menu's captions, and a tooltip for the point or marker under the
// mouse. With the keyboard focus a cursor stands on a mark (a point or an end
// marker): the arrows move it along a series and between series, Home and
// End to a series' first point and its end, Page Up and Page Down by ten
// rows (chart_cursor.h); it is drawn with its words beside it, and a screen
// reader hears them (chart_accessible.h).
class ConvergenceChart : public QWidget {
    Q_OBJECT
  public:
    explicit ConvergenceChart(QWidget* parent = nullptr);

    void setData(std::optional<ChartData> data);
    const std::optional<ChartData>& data() const { return data_; }

    // Draws the whole chart into area, on any paint device.
    void paintChart(QPainter& painter, const QRectF& area) const;
    // Where the point of a kind's row (numbered as in the list, from 1) is
    // drawn, in an area of this size.
    QPointF pointAt(morvane::TSequenceKind kind, int row, const QSizeF& size) const;
    // The tooltip for a position in an area of this size; empty when nothing
    // is near.
    QString toolTipAt(const QPointF& position, const QSizeF& size) const;
    // The header and legend above the plot, and the plot, in an area of
    // this size.
    ChartLegend legendAt(const QSizeF& size, QPointF* topLeft = nullptr) const;
    QRectF plotAt(const QSizeF& size) const;

    QSize sizeHint() const override { return {1000, 620}; }

    // What the keyboard and a screen reader walk (chart_cursor.h).
    using Mark = ChartMark;
    const std::vector<Mark>& marks() const { return marks_; }
    // The mark's tooltip, on one line.
    QString markText(int mark) const;
    // Where the mark is drawn in an area of this size; none for the end of a
    // series without rows.
    std::optional<QPointF> markPosition(int mark, const QSizeF& size) const;
    // The mark the cursor stands on; -1 when there is none (an empty list).
    int cursorMark() const { return cursor_; }
    // Counts the data the chart was given: marks of an older count are gone.
    int generation() const { return generation_; }
    // What the chart shows in words (chartSummary).
    QString summary() const;
    // The layers a cursor move leaves alone, kept between repaints.
    const ChartBackdrop& backdrop() const { return backdrop_; }
    void releaseBackdrop() { backdrop_.release(); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    ChartFrame frameFor(const QRectF& area) const;
    // The frame of an area of this size from the top left corner, where the
    // chart is drawn on the screen and in its pictures.
    ChartFrame frameAt(const QSizeF& size) const;
    std::optional<QPointF> markPositionIn(int mark, const ChartFrame& frame) const;
    // The series a mark stands on.
    const morvane::ConvergenceSeries& seriesOf(const Mark& mark) const;
    // The mark's tooltip.
    QString markTip(int mark) const;
    void moveCursor(int mark);
    void paintCursor(QPainter& painter) const;

    std::optional<ChartData> data_;
    std::vector<Mark> marks_;
    int cursor_ = -1;
    int generation_ = 0;
    ChartBackdrop backdrop_;
};
