// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleInterface>

class QObject;
class QString;

// What assistive tools meet of a ResultListView: a table of three columns,
// ratio, term and formula, whose header cells stand where they are drawn and
// whose cells are numbered as ResultListView::accessibleChild says. Installed
// with QAccessible::installFactory.
QAccessibleInterface* resultListAccessible(const QString& className, QObject* object);
