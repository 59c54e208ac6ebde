// SPDX-License-Identifier: MIT
#include "chart/svg_writer.h"

#include "common/app_module.h"

#include <QCoreApplication>

// Resolves the drawing function in the morvane_svg module, then calls it with the caller's
// arguments. The result holds the document on success and a readable reason on failure.
std::variant<QByteArray, QString> renderSvg(const QSize& size, const QString& title,
                                            const QString& description, const SvgPainting& paint) {
    const std::variant<QFunctionPointer, QString> entry =
        moduleFunction("morvane_svg", renderSvgSymbol);
    if (const QString* failure = std::get_if<QString>(&entry))
        return *failure;
    const auto render = reinterpret_cast<RenderSvgFunction>(std::get<QFunctionPointer>(entry));
    QByteArray document = render(size, title, description, paint);
    // The module reports a failed drawing only as an empty document, so the message is worded
    // here.
    if (document.isEmpty())
        return QCoreApplication::translate("SvgWriter", "Could not draw the chart as SVG");
    return document;
}
