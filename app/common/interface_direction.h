// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QLatin1String>
#include <Qt>

// The interface's direction, as the catalogue of its language says it: the
// entry that Qt itself reads for the application's direction (right to left
// for Hebrew). Inline, so that the modules the program loads read it too. A
// text that reads its own way (a number, a formula, an English box) sets its
// own direction instead.
inline Qt::LayoutDirection interfaceDirection() {
    return QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION") ==
                   QLatin1String("RTL")
               ? Qt::RightToLeft
               : Qt::LeftToRight;
}
