// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QPalette>
#include <QPixmap>
#include <QSize>

#include <functional>

class QPainter;
class QRectF;
class QWidget;

// What a cursor move leaves alone on the screen: the header and legend, the
// grids, the axes and every series, drawn once into a pixmap for a size, a
// device pixel ratio, the chart's data, palette and font, and copied onto the
// screen by every repaint after, so that moving the cursor draws only the
// cursor.
class ChartBackdrop {
  public:
    // Draws the chart's layers over area (the chart's own rectangle).
    using LayerPainter = std::function<void(QPainter& painter, const QRectF& area)>;
    // Paints the layers onto painter, which paints on chart itself; they are
    // drawn again first when anything they show changed: chart's size,
    // palette or font, or its data, which bumps generation.
    void paint(QPainter& painter, const QWidget& chart, int generation,
               const LayerPainter& paintLayers);
    // Gives the pixmap back; the next paint draws the layers again.
    void release() {
        pixmap_ = QPixmap();
        source_ = {};
    }
    // Whether it holds the layers' pixmap.
    bool holdsLayers() const { return !pixmap_.isNull(); }
    // How many times the layers were drawn into the pixmap.
    int drawings() const { return drawings_; }

  private:
    // What the layers are drawn from.
    struct Source {
        QSize size;
        qreal devicePixelRatio = 0;
        int generation = -1;
        qint64 palette = 0;
        QPalette::ColorGroup colourGroup = QPalette::NColorGroups; // active, inactive, disabled
        QFont font;
        bool operator==(const Source&) const = default;
    };
    Source source_;
    QPixmap pixmap_;
    int drawings_ = 0;
};
