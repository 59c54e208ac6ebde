// SPDX-License-Identifier: MIT
#include "result_list_view.h"

#include "morvane/table_text.h"

#include <QApplication>
#include <QGlyphRun>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLayout>
#include <QPainter>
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

ResultListView::ResultListView(QWidget* parent) : QTreeWidget(parent) {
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
