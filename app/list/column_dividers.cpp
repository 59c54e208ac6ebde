// SPDX-License-Identifier: MIT
#include "list/column_dividers.h"

#include "list/result_list_view.h"

#include <QHeaderView>
#include <QMouseEvent>

#include <algorithm>
#include <cstdlib>

// Takes over the header's mouse near the dividers by filtering its viewport's events before the
// header sees them. A left press on a divider records the column, the mouse's x and the width;
// moves resize from those, and the release ends the drag and lets the view restore its fixed
// widths. Mouse tracking brings moves with no button held, which the cursor change needs.
ColumnDividers::ColumnDividers(ResultListView& view) : QObject(&view), view_(view) {
    QWidget* dividers = view_.header()->viewport();
    dividers->setMouseTracking(true);
    dividers->installEventFilter(this);
}

// Both ends of the grip count: an edge at 150 with a grip of 4 is hit from 146 to 154. Where two
// grips overlap, the column declared first wins.
int ColumnDividers::dividerAt(int x) const {
    const QHeaderView* header = view_.header();
    const int grip = header->style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, header);
    for (int column = ResultListView::CaptionColumn; column <= ResultListView::TermColumn;
         ++column) {
        const int edge = header->sectionViewportPosition(column) + header->sectionSize(column);
        if (std::abs(x - edge) <= grip)
            return column;
    }
    return -1;
}

// Measured from the press, not the last move: pressed at 150 with a width of 60, x = 130 gives 40,
// x = 80 stops at 0, and back at 130 gives 40 again.
void ColumnDividers::follow(int x) {
    view_.header()->resizeSection(column_, std::max(0, startWidth_ + x - pressX_));
    view_.fitFormulaColumn();
    redraw();
}

void ColumnDividers::redraw() {
    // A right-to-left view redraws a resized column and those left of it;
    // here the columns to its right move.
    view_.viewport()->update();
}

bool ColumnDividers::eventFilter(QObject* watched, QEvent* event) {
    auto* dividers = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int column = dividerAt(mouse->position().toPoint().x());
        if (mouse->button() != Qt::LeftButton || column < 0)
            return false;
        if (event->type() == QEvent::MouseButtonDblClick) {
            // Fitted to its cells: the first column's are always empty.
            if (column == ResultListView::CaptionColumn)
                view_.setCaptionWidth(0);
            view_.keepDeclaredWidths();
            redraw();
            return true;
        }
        column_ = column;
        pressX_ = mouse->position().toPoint().x();
        startWidth_ = view_.header()->sectionSize(column);
        return true;
    }
    case QEvent::MouseMove: {
        const int x = static_cast<QMouseEvent*>(event)->position().toPoint().x();
        if (dragging()) {
            follow(x);
            return true;
        }
        if (dividerAt(x) >= 0)
            dividers->setCursor(Qt::SplitHCursor);
        else
            dividers->unsetCursor();
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (!dragging() || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        follow(static_cast<QMouseEvent*>(event)->position().toPoint().x());
        // Must precede keepDeclaredWidths: while dragging() holds, keepFixedWidth returns at once
        // and the columns would not snap back.
        column_ = -1;
        view_.keepDeclaredWidths();
        redraw();
        return true;
    case QEvent::Leave:
        if (!dragging())
            dividers->unsetCursor();
        return false;
    default:
        return false;
    }
}
