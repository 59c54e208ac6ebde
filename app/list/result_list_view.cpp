// SPDX-License-Identifier: MIT
#include "list/result_list_view.h"

#include "list/number_cell_delegate.h"
#include "list/result_list_accessible.h"
#include "list/result_list_header.h"
#include "list/result_rows.h"
#include "morvane/table_text.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLayout>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

void ListViewItems::beginUpdate() {
    if (updateCount_++ == 0) {
        view_.setUpdatesEnabled(false);
        rows_.hold();
    }
}

void ListViewItems::endUpdate() {
    Q_ASSERT(updateCount_ > 0);
    if (updateCount_ == 0)
        return;
    --updateCount_;
    if (updateCount_ == 0) {
        rows_.release();
        view_.endUpdates();
    }
}

void ResultListView::endUpdates() {
    // Lay the new rows out while updates are still off, so that the one
    // update below is the only redraw.
    rowsChanged();
    executeDelayedItemsLayout();
    fitColumns();
    setUpdatesEnabled(true);
    // What a screen reader says of the list after a run or a clear.
    const int rows = rowCount();
    setAccessibleDescription(rows == 0   ? tr("No rows")
                             : rows == 1 ? tr("One row")
                                         : tr("%1 rows").arg(rows));
    emit updatesEnded();
}

void ListViewItems::clear() {
    view_.rowsChanged();
    rows_.clear();
}

int ListViewItems::addRow() {
    return rows_.addRow();
}

void ListViewItems::addCell(int row, std::string_view text) {
    view_.rowsChanged();
    rows_.addCell(row, text);
}

int ListViewItems::count() const {
    return rows_.count();
}

void ListViewItems::deleteRow(int row) {
    view_.rowsChanged();
    rows_.deleteRow(row);
}

int ListViewItems::width() const {
    return view_.width();
}

void ListViewItems::setWidth(int width) {
    view_.nudgeWidth(width);
}

void ResultListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // What QTreeView does, its announcement numbered as accessibleChild does:
    // the rows are repainted whole, since all columns show the focus.
    for (const QModelIndex& index : {previous, current}) {
        if (index.isValid()) {
            const QRect cell = visualRect(index);
            viewport()->update(0, cell.y(), viewport()->width(), cell.height());
        }
    }
    if (hasFocus())
        announceListFocus(this, current);
    // QTreeView's own would announce the focus numbered with the caption column.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    QAbstractItemView::currentChanged(current, previous);
}

QModelIndex ResultListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex current = currentIndex();
    if ((action != MoveLeft && action != MoveRight) || !current.isValid())
        return QTreeView::moveCursor(action, modifiers);
    // The caption column's cell stands for the ratio's.
    const int from = std::max(current.column(), int(RatioColumn));
    return model()->index(current.row(), header_->columnBeside(from, action == MoveLeft));
}

void ResultListView::selectionChanged(const QItemSelection& selected,
                                      const QItemSelection& deselected) {
    // QTreeView's own would announce the selection numbered with the caption column.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    QAbstractItemView::selectionChanged(selected, deselected);
    announceListSelection(this, selected, deselected);
}

ResultListView::ResultListView(QWidget* parent)
    : QTreeView(parent), rows_(new ResultRows(this)), items_(*this, *rows_) {
    static const bool accessibleFactory = (QAccessible::installFactory(resultListAccessible), true);
    Q_UNUSED(accessibleFactory);
    setModel(rows_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new NumberCellDelegate(this));

    header_ = new ResultListHeader(this);
    setHeader(header_);
    QHeaderView* columns = header_;
    // A right-to-left header lays its sections out from the right; reversing
    // their visual order puts them back in the declared order from the left.
    for (int visual = 0; visual < columns->count() - 1; ++visual)
        columns->moveSection(columns->count() - 1, visual);
    connect(header_, &ResultListHeader::dividerMoved, this, [this] {
        fitFormulaColumn();
        // A right-to-left view redraws a resized column and those left of
        // it; here the columns to its right move.
        viewport()->update();
    });
    connect(header_, &ResultListHeader::dividerReleased, this, &ResultListView::keepDeclaredWidths);
    columns->resizeSection(CaptionColumn, 0);
    columns->resizeSection(RatioColumn, ratioWidth);
    columns->resizeSection(TermColumn, termWidth);
    connect(columns, &QHeaderView::sectionResized, this,
            [this](int logicalIndex, int, int newSize) { keepFixedWidth(logicalIndex, newSize); });
}

ResultListView::Row ResultListView::row(int index) const {
    Row cells;
    for (size_t cell = 0; cell < cells.size(); ++cell)
        cells[cell] = rows_->text(index, RatioColumn + int(cell));
    return cells;
}

int ResultListView::rowCount() const {
    return rows_->rowCount();
}

std::vector<ResultListView::Row> ResultListView::rows(Rows which) const {
    std::vector<Row> listed;
    for (int index = 0; index < rowCount(); ++index)
        if (which == Rows::All || selectionModel()->isSelected(model()->index(index, 0)))
            listed.push_back(row(index));
    return listed;
}

void ResultListView::keepFixedWidth(int logicalIndex, int newSize) {
    // A divider being dragged moves freely; its column snaps back at the end.
    if (header_->dragging())
        return;
    // The first column keeps the width its divider last left it: Qt 6.8's
    // header gives a section of no width the default width again when a
    // style sheet is set (the theme's, after the list is built).
    const int fixed = logicalIndex == RatioColumn     ? fitted_.ratio
                      : logicalIndex == TermColumn    ? fitted_.term
                      : logicalIndex == CaptionColumn ? captionWidth_
                                                      : newSize;
    if (newSize != fixed) {
        header()->resizeSection(logicalIndex, fixed);
        fitColumns();
    }
}

void ResultListView::setCaptionWidth(int width) {
    captionWidth_ = width;
    header()->resizeSection(CaptionColumn, width);
}

void ResultListView::keepDeclaredWidths() {
    captionWidth_ = header()->sectionSize(CaptionColumn);
    keepFixedWidth(RatioColumn, header()->sectionSize(RatioColumn));
    keepFixedWidth(TermColumn, header()->sectionSize(TermColumn));
    fitColumns();
    viewport()->update();
}

void ResultListView::nudgeWidth(int width) {
    // Rows added since the last layout decide whether the scroll bar shows;
    // the layout and the resize below then place it. The column is fitted
    // once, at the end: a fit to the passing width would only cost a second
    // redraw.
    executeDelayedItemsLayout();
    {
        const QScopedValueRollback<bool> holdFit(holdFormulaFit_, true);
        if (QWidget* parent = parentWidget(); parent && parent->layout()) {
            // The layout would give the list its width back at once: a
            // resize would only redraw the header and the frame as well.
            QEvent placeBars(QEvent::LayoutRequest);
            QCoreApplication::sendEvent(this, &placeBars);
        } else {
            resize(width, height());
        }
    }
    fitColumns();
}

void ResultListView::fitFormulaColumn() {
    if (holdFormulaFit_)
        return;
    const QHeaderView* columns = header();
    const int others = columns->sectionSize(CaptionColumn) + columns->sectionSize(RatioColumn) +
                       columns->sectionSize(TermColumn);
    const int rest = viewport()->width() - others;
    const int fitted = rest >= 0 ? rest : columns->sectionSizeHint(FormulaColumn);
    if (fitted == columns->sectionSize(FormulaColumn))
        return;
    // The fit follows a size change that redraws the whole viewport anyway;
    // the view's own answer to a column resize would redraw it a second
    // time from a timer, so only its scroll bar update is kept.
    {
        const QSignalBlocker quiet(header());
        header()->resizeSection(FormulaColumn, fitted);
    }
    updateGeometries();
}

void ResultListView::fitColumns() {
    if (holdFormulaFit_)
        return;
    // A divider being dragged sizes its column as it goes.
    if (!header_->dragging()) {
        // The texts are measured only where the width is short of the declared.
        const bool declaredRoom = width() >= declaredWidth;
        const int room = viewport()->width() - header()->sectionSize(CaptionColumn);
        fitted_ = fitColumnWidths(room, declaredRoom ? ColumnNeeds() : columnNeeds(), declaredRoom);
        if (fitted_.ratio != header()->sectionSize(RatioColumn) ||
            fitted_.term != header()->sectionSize(TermColumn)) {
            {
                const QSignalBlocker quiet(header());
                header()->resizeSection(RatioColumn, fitted_.ratio);
                header()->resizeSection(TermColumn, fitted_.term);
            }
            updateGeometries();
            viewport()->update();
        }
    }
    fitFormulaColumn();
}

const ColumnNeeds& ResultListView::columnNeeds() {
    if (needsMeasured_)
        return needs_;
    // A ratio's usual text stands for the rows to come: the column keeps
    // its width when a run fills the list.
    std::array<std::vector<std::string_view>, accessibleColumns> texts{{{"0.0000000000000000000"}}};
    for (int index = 0; index < rowCount(); ++index)
        for (int column = RatioColumn; column <= FormulaColumn; ++column)
            texts[size_t(column - RatioColumn)].push_back(rows_->cell(index, column));
    const auto* delegate = static_cast<const NumberCellDelegate*>(itemDelegate());
    const auto need = [&](int column) {
        return std::max(delegate->widestCellWidth(*this, texts[size_t(column - RatioColumn)]),
                        header()->sectionSizeHint(column));
    };
    needs_.ratio = need(RatioColumn);
    needs_.term = need(TermColumn);
    needs_.formula = need(FormulaColumn);
    needs_.termLeast = header()->sectionSizeHint(TermColumn);
    needsMeasured_ = true;
    return needs_;
}

void ResultListView::changeEvent(QEvent* event) {
    QTreeView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        rowsChanged();
        fitColumns();
    }
}

void ResultListView::resizeEvent(QResizeEvent* event) {
    QTreeView::resizeEvent(event);
    fitColumns();
}

bool ResultListView::viewportEvent(QEvent* event) {
    const bool handled = QTreeView::viewportEvent(event);
    // The client width also changes when the vertical scroll bar comes or goes.
    if (event->type() == QEvent::Resize)
        fitColumns();
    return handled;
}
