// SPDX-License-Identifier: MIT
#include "list/result_list_view.h"

#include "morvane/table_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QGlyphRun>
#include <QHash>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLayout>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QRawFont>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

void ListViewItems::beginUpdate() {
    if (updateCount_++ == 0)
        view_.setUpdatesEnabled(false);
}

void ListViewItems::endUpdate() {
    Q_ASSERT(updateCount_ > 0);
    if (updateCount_ > 0 && --updateCount_ == 0) {
        view_.addTopLevelItems(std::exchange(pending_, {}));
        view_.endUpdates();
    }
}

ListViewItems::~ListViewItems() {
    qDeleteAll(pending_);
}

void ResultListView::endUpdates() {
    // Lay the new rows out while updates are still off, so that the one
    // update below is the only redraw.
    executeDelayedItemsLayout();
    setUpdatesEnabled(true);
    // What a screen reader says of the list after a run or a clear.
    const int rows = topLevelItemCount();
    setAccessibleDescription(rows == 0   ? QStringLiteral("אין שורות")
                             : rows == 1 ? QStringLiteral("שורה אחת")
                                         : QStringLiteral("%1 שורות").arg(rows));
    emit updatesEnded();
}

void ListViewItems::clear() {
    qDeleteAll(std::exchange(pending_, {}));
    view_.clear();
}

int ListViewItems::addRow() {
    if (updateCount_ == 0) {
        view_.addTopLevelItem(new QTreeWidgetItem);
        return view_.topLevelItemCount() - 1;
    }
    pending_.append(new QTreeWidgetItem);
    return count() - 1;
}

QTreeWidgetItem* ListViewItems::item(int row) const {
    const int listed = view_.topLevelItemCount();
    return row < listed ? view_.topLevelItem(row) : pending_.value(row - listed);
}

void ListViewItems::addCell(int row, std::string_view text) {
    QTreeWidgetItem* cells = item(row);
    // Cells follow the caption column, which stays empty.
    const int column = std::max(cells->columnCount(), 1);
    cells->setText(column, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

int ListViewItems::count() const {
    return view_.topLevelItemCount() + int(pending_.size());
}

void ListViewItems::deleteRow(int row) {
    const int listed = view_.topLevelItemCount();
    if (row < listed)
        delete view_.takeTopLevelItem(row);
    else if (row - listed < pending_.size())
        delete pending_.takeAt(row - listed);
}

int ListViewItems::width() const {
    return view_.width();
}

void ListViewItems::setWidth(int width) {
    view_.nudgeWidth(width);
}

void NumberCellDelegate::initStyleOption(QStyleOptionViewItem* option,
                                         const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.column() != ResultListView::CaptionColumn) {
        option->direction = Qt::LeftToRight;
        option->displayAlignment = Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter;
    }
}

namespace {

const QStyle* styleOf(const QStyleOptionViewItem& cell) {
    return cell.widget ? cell.widget->style() : QApplication::style();
}

// Where the style puts a cell's text, less the margin it leaves on each side.
// The list selects whole rows, so this is the cell's whole display area
// whatever the text, and the style need not measure the text to find it.
QRect textArea(const QStyleOptionViewItem& cell) {
    const QStyle* style = styleOf(cell);
    QStyleOptionViewItem blank = cell;
    blank.text.clear();
    blank.showDecorationSelected = true;
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cell.widget) + 1;
    return style->subElementRect(QStyle::SE_ItemViewItemText, &blank, cell.widget)
        .adjusted(margin, 0, -margin, 0);
}

// The glyphs of a text of printable ASCII characters that the font's first
// face holds, with their advances: what shaping gives such a text, without
// the shaper. Empty for any other text, which takes the general layout.
struct GlyphLine {
    QGlyphRun run;
    qreal width = 0;
};

std::optional<GlyphLine> plainGlyphLine(const QString& text, const QRawFont& font) {
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return std::nullopt;
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    if (glyphs.size() != text.size() || glyphs.contains(0))
        return std::nullopt;
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    GlyphLine line;
    QList<QPointF> positions;
    positions.reserve(advances.size());
    for (const QPointF& advance : advances) {
        positions.append(QPointF(line.width, 0));
        line.width += advance.x();
    }
    line.run.setRawFont(font);
    line.run.setGlyphIndexes(glyphs);
    line.run.setPositions(positions);
    return line;
}

} // namespace

void NumberCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    // The style draws a cell's focus frame over its text: such a cell, if
    // any, is left to the style.
    if (option.state & QStyle::State_HasFocus)
        return QStyledItemDelegate::paint(painter, option, index);
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QString text = std::exchange(cell.text, QString());
    // The style draws the cell without its text: background, selection, focus.
    styleOf(cell)->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
    if (text.isEmpty())
        return;

    // The text in the colours and at the place where the style would draw it.
    const QRect area = textArea(cell);
    QPalette::ColorGroup group =
        cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(cell.state & QStyle::State_Active))
        group = QPalette::Inactive;
    painter->save();
    painter->setClipRect(cell.rect);
    painter->setPen(cell.palette.color(
        group, cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));

    // A number that fits is one run of the font's own glyphs.
    const QRawFont font = QRawFont::fromFont(cell.font);
    if (std::optional<GlyphLine> plain = plainGlyphLine(text, font);
        plain && plain->width <= area.width()) {
        const qreal height = std::ceil(font.ascent() + font.descent());
        const QRect lineRect = QStyle::alignedRect(cell.direction, cell.displayAlignment,
                                                   QSize(area.width(), int(height)), area);
        const qreal left =
            QStyle::visualAlignment(cell.direction, cell.displayAlignment) & Qt::AlignRight
                ? lineRect.right() + 1 - plain->width
                : lineRect.left();
        painter->drawGlyphRun(QPointF(left, lineRect.top() + font.ascent()), plain->run);
        painter->restore();
        return;
    }

    // Any other text is laid out once, and again only when it overflows.
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(cell.direction);
    textOption.setAlignment(QStyle::visualAlignment(cell.direction, cell.displayAlignment));
    QTextLayout layout(text, cell.font);
    layout.setTextOption(textOption);
    const auto layOut = [&layout, &area] {
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(area.width());
        layout.endLayout();
        return line;
    };
    QTextLine line = layOut();
    if (line.naturalTextWidth() > area.width()) {
        layout.setText(cell.fontMetrics.elidedText(text, cell.textElideMode, area.width()));
        line = layOut();
    }
    const QRect lineRect = QStyle::alignedRect(cell.direction, cell.displayAlignment,
                                               QSize(int(line.width()), int(line.height())), area);
    line.draw(painter, lineRect.topLeft());
    painter->restore();
}

bool NumberCellDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                   const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    if (cell.fontMetrics.horizontalAdvance(cell.text) > textArea(cell).width())
        QToolTip::showText(event->globalPos(), cell.text, view, view->visualRect(index));
    else
        QToolTip::hideText();
    return true;
}

namespace {

constexpr int accessibleColumns = ResultListView::FormulaColumn;

// The list's column for an accessible column (0 to 2).
int viewColumn(int accessibleColumn) {
    return accessibleColumn + ResultListView::RatioColumn;
}

// A column header (row -1) or a cell of the list, as assistive tools see it,
// in screen coordinates where it is drawn.
class ResultCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    ResultCellAccessible(ResultListView* view, int row, int column)
        : view_(view), header_(row < 0), column_(column),
          index_(row < 0 ? QModelIndex() : view->model()->index(row, viewColumn(column))) {}

    bool isValid() const override { return view_ && (isHeader() || index_.isValid()); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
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
        return isHeader() ? view_->headerItem()->text(viewColumn(column_))
                          : index_.data(Qt::DisplayRole).toString();
    }

    QRect rect() const override {
        if (!isValid())
            return {};
        if (isHeader()) {
            // Where the section is drawn: in a right-to-left header that is
            // not where its position from the left edge would put it.
            const QHeaderView* header = view_->header();
            const int logical = viewColumn(column_);
            const QPoint origin = header->viewport()->mapToGlobal(
                QPoint(header->sectionViewportPosition(logical), 0));
            return {origin, QSize(header->sectionSize(logical), header->height())};
        }
        const QRect cell = view_->visualRect(index_);
        return cell.translated(view_->viewport()->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid())
            return state;
        if (!rect().intersects(QRect(view_->mapToGlobal(QPoint(0, 0)), view_->size())))
            state.invisible = true;
        if (isHeader())
            return state;
        state.selectable = true;
        state.focusable = true;
        state.extSelectable = true;
        state.selected = isSelected();
        state.focused = view_->hasFocus() && view_->currentIndex().row() == index_.row();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override {
        return isValid() && !isHeader() && view_->selectionModel()->isSelected(index_);
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        QAccessibleInterface* table = parent();
        return table ? QList<QAccessibleInterface*>{table->child(column_)}
                     : QList<QAccessibleInterface*>{};
    }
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
    ~ResultListAccessible() override { dropCells(); }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    int childCount() const override { return (rowCount() + 1) * accessibleColumns; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (const auto known = cells_.constFind(index); known != cells_.constEnd())
            return QAccessible::accessibleInterface(*known);
        auto* cell = new ResultCellAccessible(list(), index / accessibleColumns - 1,
                                              index % accessibleColumns);
        cells_.insert(index, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const QAccessibleTableCellInterface* cell =
            child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
        if (!cell || child->parent() != this)
            return -1;
        return (cell->rowIndex() + 1) * accessibleColumns + cell->columnIndex();
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint global(x, y);
        const QHeaderView* header = list()->header();
        if (header->isVisible() && header->rect().contains(header->mapFromGlobal(global))) {
            const int logical = header->logicalIndexAt(header->viewport()->mapFromGlobal(global));
            return logical >= ResultListView::RatioColumn
                       ? child(ResultListView::accessibleChild(-1, logical))
                       : nullptr;
        }
        const QModelIndex index = list()->indexAt(list()->viewport()->mapFromGlobal(global));
        return index.isValid() ? child(ResultListView::accessibleChild(index.row(), index.column()))
                               : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= rowCount() || column < 0 || column >= accessibleColumns)
            return nullptr;
        return child((row + 1) * accessibleColumns + column);
    }
    QString columnDescription(int column) const override {
        return column >= 0 && column < accessibleColumns
                   ? list()->headerItem()->text(viewColumn(column))
                   : QString();
    }
    QString rowDescription(int) const override { return {}; }
    int columnCount() const override { return accessibleColumns; }
    int rowCount() const override { return list()->topLevelItemCount(); }

    QList<int> selectedRows() const override {
        QList<int> rows;
        for (const QModelIndex& index : list()->selectionModel()->selectedRows())
            rows.append(index.row());
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    int selectedRowCount() const override { return int(selectedRows().size()); }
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
    ResultListView* list() const { return static_cast<ResultListView*>(widget()); }

    bool changeRow(int row, QItemSelectionModel::SelectionFlag how) {
        if (row < 0 || row >= rowCount())
            return false;
        list()->selectionModel()->select(list()->model()->index(row, 0),
                                         how | QItemSelectionModel::Rows);
        return true;
    }

    void dropCells() {
        for (const QAccessible::Id id : std::as_const(cells_))
            QAccessible::deleteAccessibleInterface(id);
        cells_.clear();
    }

    mutable QHash<int, QAccessible::Id> cells_;
};

QAccessibleInterface* resultListAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(ResultListView::staticMetaObject.className()))
        return new ResultListAccessible(static_cast<ResultListView*>(object));
    return nullptr;
}

} // namespace

int ResultListView::accessibleChild(int row, int column) {
    return (row + 1) * accessibleColumns + std::max(column - int(RatioColumn), 0);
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
    if (QAccessible::isActive() && current.isValid() && hasFocus()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(accessibleChild(current.row(), current.column()));
        QAccessible::updateAccessibility(&event);
    }
    QAbstractItemView::currentChanged(current, previous);
}

void ResultListView::selectionChanged(const QItemSelection& selected,
                                      const QItemSelection& deselected) {
    QAbstractItemView::selectionChanged(selected, deselected);
    if (!QAccessible::isActive())
        return;
    const std::pair<const QItemSelection&, QAccessible::Event> changes[] = {
        {selected, QAccessible::SelectionAdd}, {deselected, QAccessible::SelectionRemove}};
    for (const auto& [selection, type] : changes) {
        if (const QModelIndex first = selection.indexes().value(0); first.isValid()) {
            QAccessibleEvent event(this, type);
            event.setChild(accessibleChild(first.row(), first.column()));
            QAccessible::updateAccessibility(&event);
        }
    }
}

ResultListView::ResultListView(QWidget* parent) : QTreeWidget(parent) {
    static const bool accessibleFactory = (QAccessible::installFactory(resultListAccessible), true);
    Q_UNUSED(accessibleFactory);
    setColumnCount(4);
    QStringList captions = {QString()};
    for (std::string_view caption : morvane::columnCaptions)
        captions.append(QString::fromUtf8(caption.data(), qsizetype(caption.size())));
    setHeaderLabels(captions);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new NumberCellDelegate(this));

    QHeaderView* columns = header();
    columns->setSectionsMovable(false);
    columns->setSectionsClickable(false);
    columns->setStretchLastSection(false);
    columns->setMinimumSectionSize(0);
    // Captions stand against the right edge of their sections.
    columns->setDefaultAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    // A right-to-left header lays its sections out from the right; reversing
    // their visual order puts them back in the declared order from the left.
    for (int visual = 0; visual < columns->count() - 1; ++visual)
        columns->moveSection(columns->count() - 1, visual);
    columns->setSectionResizeMode(CaptionColumn, QHeaderView::Interactive);
    columns->setSectionResizeMode(RatioColumn, QHeaderView::Fixed);
    columns->setSectionResizeMode(TermColumn, QHeaderView::Fixed);
    columns->setSectionResizeMode(FormulaColumn, QHeaderView::Fixed);
    columns->resizeSection(CaptionColumn, 0);
    columns->resizeSection(RatioColumn, ratioWidth);
    columns->resizeSection(TermColumn, termWidth);
    connect(columns, &QHeaderView::sectionResized, this,
            [this](int logicalIndex, int, int newSize) { keepFixedWidth(logicalIndex, newSize); });
}

std::vector<std::vector<std::string>> ResultListView::rowCells(Rows which) const {
    std::vector<std::vector<std::string>> rows;
    for (int row = 0; row < topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = topLevelItem(row);
        if (which == Rows::Selected && !item->isSelected())
            continue;
        auto& cells = rows.emplace_back();
        for (int column = RatioColumn; column < item->columnCount(); ++column)
            cells.push_back(item->text(column).toStdString());
    }
    return rows;
}

void ResultListView::keepFixedWidth(int logicalIndex, int newSize) {
    const int fixed = logicalIndex == RatioColumn  ? ratioWidth
                      : logicalIndex == TermColumn ? termWidth
                                                   : newSize;
    if (newSize != fixed)
        header()->resizeSection(logicalIndex, fixed);
}

void ResultListView::nudgeWidth(int width) {
    // Rows added since the last layout decide whether the scroll bar shows;
    // the resizes below then place it. The column is fitted once, at the
    // end: a fit to the passing width would only cost a second redraw.
    executeDelayedItemsLayout();
    {
        const QScopedValueRollback<bool> holdFit(holdFormulaFit_, true);
        resize(width, height());
        if (QWidget* parent = parentWidget(); parent && parent->layout()) {
            parent->layout()->invalidate();
            parent->layout()->activate();
        }
    }
    fitFormulaColumn();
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

void ResultListView::resizeEvent(QResizeEvent* event) {
    QTreeWidget::resizeEvent(event);
    fitFormulaColumn();
}

bool ResultListView::viewportEvent(QEvent* event) {
    const bool handled = QTreeWidget::viewportEvent(event);
    // The client width also changes when the vertical scroll bar comes or goes.
    if (event->type() == QEvent::Resize)
        fitFormulaColumn();
    return handled;
}
