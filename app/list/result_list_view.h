// SPDX-License-Identifier: MIT
#pragma once

#include "list/column_fit.h"
#include "list/result_columns.h"
#include "morvane/result_list.h"

#include <QTreeView>

#include <array>
#include <string>
#include <vector>

class ResultListHeader;
class ResultListView;
class ResultRows;

// The run's view of the list: rows of three cells after the empty caption
// column, and a counted update bracket during which the list is not redrawn.
// Rows added inside the bracket are held apart and join the list in one batch
// when the bracket closes.
class ListViewItems : public morvane::ResultList {
  public:
    ListViewItems(ResultListView& view, ResultRows& rows) : view_(view), rows_(rows) {}

    void beginUpdate() override;
    void endUpdate() override;
    void clear() override;
    int addRow() override;
    void addCell(int row, std::string_view text) override;
    int count() const override;
    void deleteRow(int row) override;
    int width() const override;
    // The width nudge that ends a run: see ResultListView::nudgeWidth.
    void setWidth(int width) override;

    int updateCount() const { return updateCount_; }

  private:
    ResultListView& view_;
    ResultRows& rows_;
    int updateCount_ = 0;
};

// The results list: a report-style list with an empty zero-width first column,
// the fixed ratio (400) and term (350) columns and the formula column fitted to
// the rest of the client width; in a list narrower than the declared client
// area the columns share the width by what their texts need (list/column_fit). The list is right to
// left, but its columns stand in their declared left-to-right order, with the scroll bar at the
// left, and so do their header's dividers: the first column can be dragged open.
class ResultListView : public QTreeView {
    Q_OBJECT
  public:
    using enum ResultColumn;
    static constexpr int ratioWidth = declaredRatioWidth;
    static constexpr int termWidth = declaredTermWidth;
    // The declared client width, which the list spans.
    static constexpr int declaredWidth = 1115;

    explicit ResultListView(QWidget* parent = nullptr);

    ListViewItems& items() { return items_; }

    // A row's three cells as the list shows them: ratio, term and formula,
    // empty where the run wrote none (a failed division). The one reader of
    // the rows: copy, the CSV, the printout and assistive tools read them here.
    // The list's model (list/result_rows) is the rows' only store: a run
    // writes them through morvane::ResultList and keeps none of its own.
    using Row = std::array<QString, 3>;
    Row row(int index) const;
    // The rows shown.
    int rowCount() const;
    // Every row, or the selected rows, in list order.
    enum class Rows { All, Selected };
    std::vector<Row> rows(Rows which) const;

    // Resizes the list and lets its parent lay it out again at once: the list
    // keeps its place and its formula column is refitted, the vertical scroll
    // bar that new rows need included.
    void nudgeWidth(int width);

    // The ratio and term columns at the widths list/column_fit gives them
    // for the client width and the rows shown, then the formula column fitted.
    void fitColumns();
    // The ratio and term columns' widths as last fitted.
    ColumnWidths fittedWidths() const { return fitted_; }

    // The fixed columns back at their fitted widths, the first column's width kept
    // as it is now and the formula column fitted: what ends a drag of a
    // header divider (list/result_list_header).
    void keepDeclaredWidths();

    // Sets the first column's width, kept from then on.
    void setCaptionWidth(int width);

    // Closes the update bracket: lays out and redraws the list once.
    void endUpdates();

    // Assistive tools number the cells as list/result_columns says.
    static_assert(accessibleColumns == std::tuple_size_v<Row>);

  signals:
    // The update bracket closed: the rows may have changed.
    void updatesEnded();

  protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    // As QTreeView's, but the focus and selection they announce to assistive
    // tools are numbered as accessibleChild does.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
    // Left and Right go to the cell drawn beside the current one in its row
    // (the row stays selected), for a screen reader to say; the other moves
    // are QTreeView's.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

  private:
    friend class ListViewItems;
    // The formula column gets the client width less the other columns. When
    // they do not fit, it keeps room for its caption and the list scrolls
    // sideways.
    void fitFormulaColumn();
    void keepFixedWidth(int logicalIndex, int newSize);
    // What the columns' texts need, measured again after the rows change.
    const ColumnNeeds& columnNeeds();
    void rowsChanged() { needsMeasured_ = false; }

    ResultRows* rows_;
    ListViewItems items_;
    bool holdFormulaFit_ = false;
    int captionWidth_ = 0; // as the divider last left it
    ColumnWidths fitted_;
    ColumnNeeds needs_;
    bool needsMeasured_ = false;
    ResultListHeader* header_ = nullptr;
};
