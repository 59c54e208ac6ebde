// SPDX-License-Identifier: MIT
#pragma once

#include <QHeaderView>

#include <QHash>

// The results list's header, whose dividers stand in the columns' declared
// order from the left: a column's divider is its right edge, so the first
// column's (of no width) stands at the list's left edge. Dragging a divider
// sizes its column as the mouse goes; the view, told by the signals below,
// gives the formula column what is left and, when the drag ends, snaps the
// fixed columns back to their widths while the first column keeps what it was
// given. A double-click on a divider fits its column to its cells: the fixed
// columns keep their widths, the first (always empty) closes.
//
// Qt's own handles follow the header's right-to-left order, in which the
// first column's handle is its left edge, at the list's edge, where it can
// never be dragged open: near the dividers the header's mouse is taken over.
class ResultListHeader : public QHeaderView {
    Q_OBJECT
  public:
    explicit ResultListHeader(QWidget* parent = nullptr);

    bool dragging() const { return column_ >= 0; }
    // The column whose divider is at x in the header's viewport, or -1.
    int dividerAt(int x) const;
    // The column among the ratio, term and formula drawn nearest beside
    // `column` on its left (or right), or `column` where none is: the
    // columns' order on the screen is not their logical one.
    int columnBeside(int column, bool toTheLeft) const;

    void setModel(QAbstractItemModel* model) override;

  signals:
    // A divider moved its column's edge during a drag.
    void dividerMoved();
    // A drag ended, its column at the width the mouse left it; or a divider
    // was double-clicked, the first column closed if it was its divider.
    void dividerReleased();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    // As QHeaderView's, measured once per caption, font and style: the view
    // asks for it on every change of its geometry.
    QSize sectionSizeFromContents(int logicalIndex) const override;

  private:
    void follow(int x);

    void forgetSizes() { sizes_.clear(); }

    mutable QHash<int, QSize> sizes_; // sectionSizeFromContents by section
    int column_ = -1;                 // the column being sized, or -1
    int pressX_ = 0;
    int startWidth_ = 0;
};
