// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleInterface>

class QObject;
class QString;

// What assistive tools meet of a ConvergenceChart: a chart named by its
// window's title, described in one line (the list's run, the cursor's mark,
// the keys that matter first), with a child per mark (ConvergenceChart::marks)
// named by its tooltip's words and, after them, one named by what the chart
// shows in words (the header, the axes, the legend, the keys). The cursor's
// mark holds the focus while the chart has it; Enter gives it to the whole
// description, any other key back. Installed with QAccessible::installFactory.
QAccessibleInterface* convergenceChartAccessible(const QString& className, QObject* object);
