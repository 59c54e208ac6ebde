// SPDX-License-Identifier: MIT
#include "list/result_list_accessible.h"

#include "list/result_list_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QHeaderView>
#include <QItemSelection>
#include <QPersistentModelIndex>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace {

// The list's column for an accessible column (0 to 2).
int viewColumn(int accessibleColumn) {
    // Two column numberings meet here: the accessible one starts at 0 with the ratio, while the
    // view's also counts the caption column. The model and the header are asked with the view's
    // number; the cell interfaces and a row's texts go by the accessible one.
    return accessibleColumn + ResultListView::RatioColumn;
}

// The child of a cell in an accessible column (a header at row -1).
int cellChild(int row, int accessibleColumn) {
    // Row 4 and accessible column 2 give (4 + 1) * 3 + 2 = 17. Row -1 makes the first term zero,
    // so the headers are children 0 to 2.
    return accessibleChild(row, viewColumn(accessibleColumn));
}

// What a screen reader says of a cell: Orca reads a row's cells by their
// names alone as the focus comes to the row, so each names its column, and
// the first its row (numbered from 1, as the chart numbers them).
QString spokenCell(const QString& caption, int row, int accessibleColumn, const QString& value) {
    // Numbers stay left-to-right runs inside the Hebrew words.
    const auto isolated = [](const QString& text) { return QChar(0x2066) + text + QChar(0x2069); };
    QString name = caption + QLatin1Char(':');
    // An empty value leaves the name ending in the colon, with no empty isolate after it.
    if (!value.isEmpty())
        name += QLatin1Char(' ') + isolated(value);
    // Row index 4 is spoken as 5. The name is joined on after arg() has filled %1, so a percent
    // sign in the caption or the value can't be taken for a placeholder.
    if (accessibleColumn == 0)
        name = QCoreApplication::translate("ResultListAccessible", "Row %1, ")
                   .arg(isolated(QString::number(row + 1))) +
               name;
    return name;
}

// A column header (row -1) or a cell of the list, as assistive tools see it,
// in screen coordinates where it is drawn.
class ResultCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    // A cell keeps a persistent index, which follows its row through inserts and moves and turns
    // invalid when the row is removed. A header has an invalid index from the start, so header_ is
    // needed to tell it from a cell whose row is gone.
    ResultCellAccessible(ResultListView* view, int row, int column)
        : view_(view), header_(row < 0), column_(column),
          index_(row < 0 ? QModelIndex() : view->model()->index(row, viewColumn(column))) {}

    // True while the view lives and, for a cell, its row exists. text(), rect(), state() and
    // isSelected() check this before they touch the view, as an assistive tool may ask about a
    // cell after its row went.
    bool isValid() const override { return view_ && (isHeader() || index_.isValid()); }
    // A cell has no QObject behind it; Qt knows it by the id that ResultListAccessible::child
    // registers.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        // Qt keeps one interface per object, so this is the same ResultListAccessible that made
        // the cell; indexOfChild relies on that when it compares pointers.
        return QAccessible::queryAccessibleInterface(view_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override {
        return isHeader() ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid())
            return {};
        const QString caption =
            view_->model()->headerData(viewColumn(column_), Qt::Horizontal).toString();
        // column_ indexes the row's texts as it is, without viewColumn, because those texts begin
        // with the ratio.
        return isHeader() ? caption
                          : spokenCell(caption, index_.row(), column_,
                                       view_->row(index_.row())[size_t(column_)]);
    }

    QRect rect() const override {
        if (!isValid())
            return {};
        if (isHeader()) {
            // Where the section is drawn: in a right-to-left header that is
            // not where its position from the left edge would put it.
            const QHeaderView* header = view_->header();
            const int logical = viewColumn(column_);
            // Section positions count from the header's viewport with scrolling taken in, so it is
            // the viewport that maps them to the screen.
            const QPoint origin = header->viewport()->mapToGlobal(
                QPoint(header->sectionViewportPosition(logical), 0));
            return {origin, QSize(header->sectionSize(logical), header->height())};
        }
        const QRect cell = view_->visualRect(index_);
        // visualRect is in the viewport's coordinates; shifting it by the viewport's screen origin
        // gives the screen rectangle.
        return cell.translated(view_->viewport()->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid())
            return state;
        // Both rectangles are in screen coordinates. A cell scrolled wholly out of the view stays
        // valid and keeps its child number; it is only flagged invisible.
        if (!rect().intersects(QRect(view_->mapToGlobal(QPoint(0, 0)), view_->size())))
            state.invisible = true;
        if (isHeader())
            return state;
        state.selectable = true;
        state.focusable = true;
        state.extSelectable = true;
        state.selected = isSelected();
        // The current cell; the caption column's stands for the ratio's.
        const QModelIndex current = view_->currentIndex();
        // Lifting the caption column to the ratio's makes this agree with the child number that
        // announceListFocus sends for the same index.
        state.focused =
            view_->hasFocus() && current.row() == index_.row() &&
            qMax(current.column(), int(ResultListView::RatioColumn)) == viewColumn(column_);
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast must come before the pointer becomes a void*: the table cell base is the second
        // one, at another address than the first, and the caller turns the void* straight back
        // into the type it asked for.
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override {
        return isValid() && !isHeader() && view_->selectionModel()->isSelected(index_);
    }
    // A cell names its column itself: Orca says a cell's header too as Left
    // and Right reach it, and would say the caption twice.
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return isHeader() ? -1 : index_.row(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

  private:
    bool isHeader() const { return header_; }

    QPointer<ResultListView> view_;
    bool header_;
    int column_;
    QPersistentModelIndex index_;
};

// The list as assistive tools see it: a table of three columns, ratio, term
// and formula, whose header cells stand where they are drawn.
class ResultListAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit ResultListAccessible(ResultListView* view)
        : QAccessibleWidget(view, QAccessible::Tree) {}
    // The cells belong to Qt's registry, not to the hash, so they would outlive the list if they
    // were not deleted by id.
    ~ResultListAccessible() override { dropCells(); }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The first child past the last row: the headers and every row.
    int childCount() const override { return cellChild(rowCount(), 0); }
    QAccessibleInterface* child(int index) const override {
        // A list of 2 rows has (2 + 1) * 3 = 9 children, so 0 to 8 are accepted.
        if (index < 0 || index >= childCount())
            return nullptr;
        // A cell is made on the first request for its number, and the same interface is returned
        // from then until dropCells.
        if (const auto known = cells_.constFind(index); known != cells_.constEnd())
            return QAccessible::accessibleInterface(*known);
        // Child 7 is row 7 / 3 - 1 = 1 and view column 7 % 3 + 1 = 2, the term; taking RatioColumn
        // off again gives accessible column 1.
        const auto [row, column] = accessibleCell(index);
        auto* cell = new ResultCellAccessible(list(), row, column - ResultListView::RatioColumn);
        // Registering hands the cell over to Qt, so only the id is kept here and the cell must not
        // be deleted directly.
        cells_.insert(index, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const QAccessibleTableCellInterface* cell =
            child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
        // Without the parent check, a cell of another table would get a plausible number here from
        // its own row and column.
        if (!cell || child->parent() != this)
            return -1;
        // A header reports row -1, which cellChild turns into 0 to 2.
        return cellChild(cell->rowIndex(), cell->columnIndex());
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint global(x, y);
        const QHeaderView* header = list()->header();
        // The header is tried first because it lies outside the viewport that indexAt searches
        // below.
        if (header->isVisible() && header->rect().contains(header->mapFromGlobal(global))) {
            const int logical = header->logicalIndexAt(header->viewport()->mapFromGlobal(global));
            // logicalIndexAt gives -1 where there is no section; that and the caption's section
            // both fall below RatioColumn and have no child. Among the rows, a caption cell leads
            // to its ratio cell instead.
            return logical >= ResultListView::RatioColumn ? child(accessibleChild(-1, logical))
                                                          : nullptr;
        }
        const QModelIndex index = list()->indexAt(list()->viewport()->mapFromGlobal(global));
        return index.isValid() ? child(accessibleChild(index.row(), index.column())) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        // The column has to be checked here, as child() would accept a wrong pair: row 0 with
        // column 3 gives 6, which is the first cell of row 1.
        if (row < 0 || row >= rowCount() || column < 0 || column >= accessibleColumns)
            return nullptr;
        return child(cellChild(row, column));
    }
    QString columnDescription(int column) const override {
        return column >= 0 && column < accessibleColumns
                   ? list()->model()->headerData(viewColumn(column), Qt::Horizontal).toString()
                   : QString();
    }
    QString rowDescription(int) const override { return {}; }
    int columnCount() const override { return accessibleColumns; }
    int rowCount() const override { return list()->rowCount(); }

    QList<int> selectedRows() const override {
        QList<int> rows;
        for (const QModelIndex& index : list()->selectionModel()->selectedRows())
            rows.append(index.row());
        // The selection model gives rows in the order of its selection ranges, not from top to
        // bottom.
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    // Counts accessible cells, so 2 selected rows make 6, in step with what selectedCells() lists.
    int selectedCellCount() const override { return selectedRowCount() * accessibleColumns; }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (int row : selectedRows())
            for (int column = 0; column < accessibleColumns; ++column)
                cells.append(cellAt(row, column));
        return cells;
    }
    bool isRowSelected(int row) const override {
        return list()->selectionModel()->isRowSelected(row, QModelIndex());
    }
    bool selectRow(int row) override { return changeRow(row, QItemSelectionModel::Select); }
    bool unselectRow(int row) override { return changeRow(row, QItemSelectionModel::Deselect); }
    // The list selects whole rows only.
    int selectedColumnCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectColumn(int) override { return false; }

    // Rows came, went or moved: the children are numbered afresh.
    void modelChange(QAccessibleTableModelChangeEvent*) override { dropCells(); }

  private:
    // The cast rests on the constructor, which takes nothing but a ResultListView.
    ResultListView* list() const { return static_cast<ResultListView*>(widget()); }

    bool changeRow(int row, QItemSelectionModel::SelectionFlag how) {
        if (row < 0 || row >= rowCount())
            return false;
        // The Rows flag widens the index in column 0 to the whole row. No Clear flag is passed, so
        // the other selected rows stay selected.
        list()->selectionModel()->select(list()->model()->index(row, 0),
                                         how | QItemSelectionModel::Rows);
        // Also true when the row already was in the state asked for.
        return true;
    }

    void dropCells() {
        // Deletes the cells themselves, so a pointer got from child() must not be kept across a
        // model change. The hash is emptied with them, or child() would look up ids that no longer
        // name a cell.
        for (const QAccessible::Id id : std::as_const(cells_))
            QAccessible::deleteAccessibleInterface(id);
        cells_.clear();
    }

    // Child number to the id of the cell made for it. The number is a position while the cell
    // follows its row, so the two no longer match once rows move; that is why a model change drops
    // them all. Mutable because the const child() fills it.
    mutable QHash<int, QAccessible::Id> cells_;
};

} // namespace

QAccessibleInterface* resultListAccessible(const QString& className, QObject* object) {
    // Qt tries an object's own class name and then those of its base classes; null for other names
    // leaves them to the other factories.
    if (className == QLatin1String(ResultListView::staticMetaObject.className()))
        return new ResultListAccessible(static_cast<ResultListView*>(object));
    return nullptr;
}

void announceListFocus(QWidget* view, const QModelIndex& current) {
    if (!QAccessible::isActive() || !current.isValid())
        return;
    QAccessibleEvent event(view, QAccessible::Focus);
    // The event carries the view and a child number, which Qt resolves through
    // ResultListAccessible::child, so both must number alike. In row 4 the caption and ratio
    // columns both give 15.
    event.setChild(accessibleChild(current.row(), current.column()));
    QAccessible::updateAccessibility(&event);
}

void announceListSelection(QWidget* view, const QItemSelection& selected,
                           const QItemSelection& deselected) {
    if (!QAccessible::isActive())
        return;
    // The pairs hold references to the arguments, so neither selection is copied.
    const std::pair<const QItemSelection&, QAccessible::Event> changes[] = {
        {selected, QAccessible::SelectionAdd}, {deselected, QAccessible::SelectionRemove}};
    for (const auto& [selection, type] : changes) {
        // value(0) on an empty list gives an invalid index, so a side with no change sends
        // nothing. A side with many cells sends one event, for its first cell.
        if (const QModelIndex first = selection.indexes().value(0); first.isValid()) {
            QAccessibleEvent event(view, type);
            event.setChild(accessibleChild(first.row(), first.column()));
            QAccessible::updateAccessibility(&event);
        }
    }
}
