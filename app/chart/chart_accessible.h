// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleInterface>

class QObject;
class QString;

// What assistive tools meet of a ConvergenceChart: a chart named by its
// window's title, described by what it shows in words (the header, the axes,
// the legend, the keys), with a child per mark (ConvergenceChart::marks)
// named by its tooltip's words; the cursor's mark holds the focus while the
// chart has it. Installed with QAccessible::installFactory.
QAccessibleInterface* convergenceChartAccessible(const QString& className, QObject* object);
