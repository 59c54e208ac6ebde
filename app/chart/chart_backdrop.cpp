// SPDX-License-Identifier: MIT
#include "chart/chart_backdrop.h"

#include <QPainter>
#include <QWidget>

void ChartBackdrop::paint(QPainter& painter, const QWidget& chart, int generation,
                          const LayerPainter& paintLayers) {
    const QRectF area(QPointF(0, 0), chart.size());
    // A copy lands on the same pixels only where the chart starts on a whole
    // device pixel (a fractional scale can place it between two): elsewhere
    // the layers are drawn where they stand.
    const QTransform toDevice = painter.deviceTransform();
    const QPointF origin = toDevice.map(QPointF(0, 0));
    if (toDevice.type() > QTransform::TxScale || origin != QPointF(origin.toPoint())) {
        paintLayers(painter, area);
        return;
    }
    const QPalette& colours = chart.palette();
    const Source source{chart.size(),       painter.device()->devicePixelRatio(), generation,
                        colours.cacheKey(), colours.currentColorGroup(),          chart.font()};
    if (!(source == source_) || pixmap_.isNull()) {
        pixmap_ = QPixmap(chart.size() * source.devicePixelRatio);
        pixmap_.setDevicePixelRatio(source.devicePixelRatio);
        QPainter layers(&pixmap_);
        paintLayers(layers, area);
        source_ = source;
        ++drawings_;
    }
    painter.drawPixmap(QPointF(0, 0), pixmap_);
}
