// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <functional>
#include <variant>

class QPainter;

// SVG is written by QtSvg's QSvgGenerator in a module of its own, loaded on
// the first SVG save, so that starting the program does not map QtSvg:
// svg_writer_module.cpp is the module, svg_writer.cpp loads it.
using SvgPainting = std::function<void(QPainter&)>;

// The SVG document of what paint draws on an area of that size, with its
// title and, in its <desc>, its words as text (the drawing's own texts are
// outlines), or the reason why the module could not be loaded.
std::variant<QByteArray, QString> renderSvg(const QSize& size, const QString& title,
                                            const QString& description, const SvgPainting& paint);

// The module's one entry point, looked up by this name; an empty document
// when the SVG could not be drawn.
using RenderSvgFunction = QByteArray (*)(const QSize& size, const QString& title,
                                         const QString& description, const SvgPainting& paint);
inline constexpr char renderSvgSymbol[] = "morvaneRenderSvg";
