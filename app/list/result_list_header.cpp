// SPDX-License-Identifier: MIT
#include "list/result_list_header.h"

#include "list/result_columns.h"

#include <QMouseEvent>

#include <algorithm>
#include <cstdlib>

ResultListHeader::ResultListHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsMovable(false);
    setSectionsClickable(false);
    setStretchLastSection(false);
    setMinimumSectionSize(0);
    // Captions stand against the right edge of their sections.
    setDefaultAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    // The dividers are dragged in the declared order; the header's own,
    // right-to-left handles stay out of the way.
    setSectionResizeMode(QHeaderView::Fixed);
    viewport()->setMouseTracking(true);
    viewport()->installEventFilter(this);
}

int ResultListHeader::dividerAt(int x) const {
    const int grip = style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, this);
    for (int column = CaptionColumn; column <= TermColumn; ++column) {
        const int edge = sectionViewportPosition(column) + sectionSize(column);
        if (std::abs(x - edge) <= grip)
            return column;
    }
    return -1;
}

int ResultListHeader::columnBeside(int column, bool toTheLeft) const {
    const int x = sectionViewportPosition(column);
    int beside = column;
    for (int other = RatioColumn; other <= FormulaColumn; ++other) {
        const int at = sectionViewportPosition(other);
        const int best = sectionViewportPosition(beside);
        const bool onItsSide = toTheLeft ? at < x : at > x;
        const bool nearer = beside == column || (toTheLeft ? at > best : at < best);
        if (onItsSide && nearer)
            beside = other;
    }
    return beside;
}

void ResultListHeader::follow(int x) {
    resizeSection(column_, std::max(0, startWidth_ + x - pressX_));
    emit dividerMoved();
}

bool ResultListHeader::eventFilter(QObject* watched, QEvent* event) {
    if (watched != viewport())
        return QHeaderView::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int column = dividerAt(mouse->position().toPoint().x());
        if (mouse->button() != Qt::LeftButton || column < 0)
            return false;
        if (event->type() == QEvent::MouseButtonDblClick) {
            // Fitted to its cells: the first column's are always empty; the
            // fixed columns snap back as after a drag.
            column_ = column;
            if (column == CaptionColumn)
                resizeSection(column, 0);
            column_ = -1;
            emit dividerReleased();
            return true;
        }
        column_ = column;
        pressX_ = mouse->position().toPoint().x();
        startWidth_ = sectionSize(column);
        return true;
    }
    case QEvent::MouseMove: {
        const int x = static_cast<QMouseEvent*>(event)->position().toPoint().x();
        if (dragging()) {
            follow(x);
            return true;
        }
        if (dividerAt(x) >= 0)
            viewport()->setCursor(Qt::SplitHCursor);
        else
            viewport()->unsetCursor();
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (!dragging() || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        follow(static_cast<QMouseEvent*>(event)->position().toPoint().x());
        column_ = -1;
        emit dividerReleased();
        return true;
    case QEvent::Leave:
        if (!dragging())
            viewport()->unsetCursor();
        return false;
    default:
        return false;
    }
}
