// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class ResultListView;

// The header's dividers, in the columns' declared order from the left: a
// column's divider is its right edge, so the first column's (of no width)
// stands at the list's left edge. Dragging a divider sizes its column as the
// mouse goes, the formula column taking what is left; when the drag ends the
// fixed columns snap back to their widths, while the first column keeps what
// it was given. A double-click on a divider fits its column to its cells:
// the fixed columns keep their widths, the first (always empty) closes.
//
// Qt's own handles follow the header's right-to-left order, in which the
// first column's handle is its left edge, at the list's edge, where it can
// never be dragged open: near the dividers the header's mouse is taken over.
class ColumnDividers : public QObject {
    Q_OBJECT
  public:
    explicit ColumnDividers(ResultListView& view);

    bool dragging() const { return column_ >= 0; }
    // The column whose divider is at x in the header's viewport, or -1.
    int dividerAt(int x) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void follow(int x);
    void redraw();

    ResultListView& view_;
    int column_ = -1; // the column being sized, or -1
    int pressX_ = 0;
    int startWidth_ = 0;
};
