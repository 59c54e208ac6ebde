// SPDX-License-Identifier: MIT
#pragma once

#include <QStyledItemDelegate>

#include <memory>
#include <string_view>
#include <vector>

struct PlainTextFace;

// Draws the number cells (ratio, term, formula) as left-to-right runs against
// the right edge, so that "-5" and "1+-1" read as written in the right-to-left
// list.
class NumberCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    explicit NumberCellDelegate(QObject* parent = nullptr);
    ~NumberCellDelegate() override;
    NumberCellDelegate(const NumberCellDelegate&) = delete;
    NumberCellDelegate& operator=(const NumberCellDelegate&) = delete;

    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    // Lays each cell's text out once: drawn as laid out when it fits, cut
    // short with "…" only when it overflows.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // The width a cell of `view` needs to show the widest of `texts` (UTF-8)
    // whole, with the margins the style leaves: the widths at which paint
    // cuts none.
    int widestCellWidth(const QWidget& view, const std::vector<std::string_view>& texts) const;
    // A cell cut short with "…" shows its whole text as a tooltip.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

  private:
    // The glyphs and advances of the printable ASCII characters in the font
    // last used, found once for all the cells drawn or measured in it.
    const PlainTextFace& plainFace(const QFont& font) const;
    mutable std::unique_ptr<PlainTextFace> face_;
};
