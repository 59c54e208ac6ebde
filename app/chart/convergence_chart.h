// SPDX-License-Identifier: MIT
#pragma once

#include "chart/chart_data.h"
#include "chart/chart_legend.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class QPainter;

// Correct decimals against the row, drawn with QPainter: the current run bold,
// the other kinds faint, a marker where each series ends, the legend in the
// sequence menu's captions, and a tooltip for the point or marker under the
// mouse.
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

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

  private:
    struct Frame;
    Frame frameFor(const QRectF& area) const;
    void paintSeries(QPainter& painter, const Frame& frame,
                     const morvane::ConvergenceSeries& series) const;
    // The header and the legend for the list's run, laid out for a width.
    ChartLegend legendFor(double width) const;
    // The series with the current run's last: drawn over the others, and
    // the one whose point wins a tie under the mouse.
    std::vector<const morvane::ConvergenceSeries*> seriesInDrawingOrder() const;

    std::optional<ChartData> data_;
};
