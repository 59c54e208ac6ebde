// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleInterface>

class QItemSelection;
class QModelIndex;
class QObject;
class QString;
class QWidget;

// What assistive tools meet of a ResultListView: a table of three columns,
// ratio, term and formula, whose header cells stand where they are drawn and
// whose cells are numbered as list/result_columns says. Installed
// with QAccessible::installFactory.
QAccessibleInterface* resultListAccessible(const QString& className, QObject* object);

// Tells assistive tools, when any listens, that the focus of the list
// `view` went to the cell at `current`, numbered as list/result_columns
// says (Qt's own tree view would number it with the caption column).
void announceListFocus(QWidget* view, const QModelIndex& current);
// ...and that the first cells of `selected` and `deselected` were selected
// and deselected.
void announceListSelection(QWidget* view, const QItemSelection& selected,
                           const QItemSelection& deselected);
