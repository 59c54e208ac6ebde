// SPDX-License-Identifier: MIT
#include "chart/svg_writer.h"

#include <QCoreApplication>
#include <QLibrary>

std::variant<QByteArray, QString> renderSvg(const QSize& size, const QString& title,
                                            const SvgPainting& paint) {
    // Beside the program as installed and as built: MORVANE_MODULE_DIR is
    // relative to the program's folder.
    static QLibrary module(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/" MORVANE_MODULE_DIR "/morvane_svg"));
    static const auto render = reinterpret_cast<RenderSvgFunction>(module.resolve(renderSvgSymbol));
    if (!render)
        return module.errorString();
    return render(size, title, paint);
}
