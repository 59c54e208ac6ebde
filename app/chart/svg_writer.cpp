// SPDX-License-Identifier: MIT
// The module that carries QtSvg; see svg_writer.h.
#include "chart/svg_writer.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include <type_traits>

extern "C" Q_DECL_EXPORT QByteArray morvaneRenderSvg(const QSize& size, const QString& title,
                                                     const SvgPainting& paint) {
    QBuffer buffer;
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(title);
    QPainter painter;
    // An empty document tells the loader that the SVG could not be drawn.
    if (!painter.begin(&generator))
        return {};
    paint(painter);
    if (!painter.end())
        return {};
    return buffer.data();
}

// Compile-time check that the entry point has the type the loader expects.
static_assert(std::is_same_v<decltype(&morvaneRenderSvg), RenderSvgFunction>);
