// SPDX-License-Identifier: MIT
#include "list/result_list_header.h"

#include "list/result_columns.h"

#include <QEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cstdlib>

ResultListHeader::ResultListHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsMovable(false);
    setSectionsClickable(false);
    setStretchLastSection(false);
    // Lets a column close completely, as the caption column does; a larger minimum would keep it
    // from reaching width 0.
    setMinimumSectionSize(0);
    // Captions stand against the right edge of their sections.
    setDefaultAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    // The dividers are dragged in the declared order; the header's own,
    // right-to-left handles stay out of the way.
    setSectionResizeMode(QHeaderView::Fixed);
    // Moves must arrive with no button held too, so that the cursor can change over a divider.
    viewport()->setMouseTracking(true);
    // The header's mouse events go to its viewport, so the filter sees them there before
    // QHeaderView does.
    viewport()->installEventFilter(this);
    connect(this, &QHeaderView::sectionMoved, this, &ResultListHeader::forgetSizes);
}

void ResultListHeader::setModel(QAbstractItemModel* model) {
    // Emptied before the base call, so a size asked for during it is measured from the new model.
    forgetSizes();
    if (QAbstractItemModel* old = this->model())
        disconnect(old, nullptr, this, nullptr);
    QHeaderView::setModel(model);
    if (!model)
        return;
    // What a caption's size follows in the model; a reset of the list's
    // rows leaves its captions as they are.
    connect(model, &QAbstractItemModel::headerDataChanged, this, &ResultListHeader::forgetSizes);
    connect(model, &QAbstractItemModel::columnsInserted, this, &ResultListHeader::forgetSizes);
    connect(model, &QAbstractItemModel::columnsRemoved, this, &ResultListHeader::forgetSizes);
    connect(model, &QAbstractItemModel::columnsMoved, this, &ResultListHeader::forgetSizes);
}

bool ResultListHeader::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::LanguageChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::Polish:
    case QEvent::ActivationChange:
    case QEvent::EnabledChange:
        // Done before the base class handles the event, since it may measure the sections again
        // and would otherwise get the old sizes.
        forgetSizes();
        break;
    default:
        break;
    }
    return QHeaderView::event(event);
}

QSize ResultListHeader::sectionSizeFromContents(int logicalIndex) const {
    // A section's place (first, middle, last) is part of what a style sheet
    // may size it by: the sections never move once laid out.
    const auto known = sizes_.constFind(logicalIndex);
    if (known != sizes_.constEnd())
        return *known;
    const QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    sizes_.insert(logicalIndex, size);
    return size;
}

int ResultListHeader::dividerAt(int x) const {
    const int grip = style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, this);
    // The first divider within the grip wins, so where two edges lie close together the earlier
    // declared column is taken. With a grip of 4 and an edge at 120, x = 117 hits. The formula
    // column has no divider to drag.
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
    // Keeps the closest column found so far on the wanted side. With the ratio at 200, the term at
    // 0 and the formula at 100, going left from the ratio first takes the term, then the formula,
    // as 100 is nearer.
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
    // Measured from the press, not from the last move: a width of 80 pressed at 200 becomes 110 at
    // 230 and stops at 0 at 100, and coming back restores it in step with the mouse. The signal
    // follows the resize, so its receivers see the new width.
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
        // Returning false leaves the event to QHeaderView; true keeps it from it.
        if (mouse->button() != Qt::LeftButton || column < 0)
            return false;
        if (event->type() == QEvent::MouseButtonDblClick) {
            // Fitted to its cells: the first column's are always empty; the
            // fixed columns snap back as after a drag.
            column_ = column;
            if (column == CaptionColumn)
                resizeSection(column, 0);
            // Cleared before the signal, so its receivers find dragging() false. The button
            // release that follows a double-click is then no longer taken as the end of a drag.
            column_ = -1;
            emit dividerReleased();
            return true;
        }
        // From here dragging() is true, and follow() works from the two values stored next.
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
        // Takes in the release position itself, which may differ from that of the last move.
        follow(static_cast<QMouseEvent*>(event)->position().toPoint().x());
        column_ = -1;
        emit dividerReleased();
        return true;
    case QEvent::Leave:
        // The pointer may leave the header during a drag, and the resize cursor stays until the
        // drag is over.
        if (!dragging())
            viewport()->unsetCursor();
        return false;
    default:
        return false;
    }
}
