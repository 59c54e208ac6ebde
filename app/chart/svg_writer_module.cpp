// SPDX-License-Identifier: MIT
// The module that carries QtSvg; see svg_writer.h.
#include "chart/svg_writer.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include <type_traits>

// C linkage only fixes the symbol's name: the program and the module are built
// together, by one compiler. NOLINTNEXTLINE(clang-diagnostic-return-type-c-linkage)
extern "C" Q_DECL_EXPORT QByteArray morvaneRenderSvg(const QSize& size, const QString& title,
                                                     const QString& description,
                                                     const SvgPainting& paint) {
    QBuffer buffer;
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    // The document's size is written in millimetres from this resolution:
    // at 96 dots per inch, a CSS pixel's, a browser shows the chart at the
    // window's size (Qt's default of 72 made it a third larger).
    generator.setResolution(96);
    generator.setTitle(title);
    generator.setDescription(description);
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
