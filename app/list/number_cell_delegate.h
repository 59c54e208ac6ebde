// SPDX-License-Identifier: MIT
#pragma once

#include <QStyledItemDelegate>

// Draws the number cells (ratio, term, formula) as left-to-right runs against
// the right edge, so that "-5" and "1+-1" read as written in the right-to-left
// list.
class NumberCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    // Lays each cell's text out once: drawn as laid out when it fits, cut
    // short with "…" only when it overflows.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // The width a cell of `view` needs to show the widest of `texts` whole,
    // with the margins the style leaves: the widths at which paint cuts none.
    int widestCellWidth(const QWidget& view, const QStringList& texts) const;
    // A cell cut short with "…" shows its whole text as a tooltip.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
};
