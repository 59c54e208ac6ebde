// SPDX-License-Identifier: MIT
#include "list/result_rows.h"

#include "list/result_columns.h"
#include "morvane/table_text.h"

// Keeps the rows as offsets into one text buffer and shows a view only the first listed_ of them.
// Rows added after hold() sit behind those, readable through cell() and text() but unknown to
// views until release() announces them together. While nothing is held, listed_ equals count(),
// which addRow() relies on when it announces a row at the end.
ResultRows::ResultRows(QObject* parent) : QAbstractTableModel(parent) {}

int ResultRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : listed_;
}

int ResultRows::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : FormulaColumn + 1;
}

QVariant ResultRows::data(const QModelIndex& index, int role) const {
    // A cell the run did not write (the caption column's, a failed row's)
    // has no text at all, not an empty one.
    if ((role != Qt::DisplayRole && role != Qt::EditRole) || !index.isValid() ||
        index.row() >= listed_ || !written(index.row(), index.column()))
        return {};
    return text(index.row(), index.column());
}

QVariant ResultRows::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section < RatioColumn || section > FormulaColumn)
        return QString();
    const std::string_view caption = morvane::columnCaptions[std::size_t(section - RatioColumn)];
    return QString::fromUtf8(caption.data(), qsizetype(caption.size()));
}

Qt::ItemFlags ResultRows::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return {};
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

void ResultRows::hold() {
    held_ = true;
}

void ResultRows::release() {
    held_ = false;
    if (listed_ == count())
        return;
    // With 2 rows listed and 5 stored, this announces rows 2 to 4. The return above keeps an empty
    // range from being announced.
    beginInsertRows(QModelIndex(), listed_, count() - 1);
    listed_ = count();
    endInsertRows();
}

void ResultRows::clear() {
    beginResetModel();
    texts_.clear();
    rows_.clear();
    listed_ = 0;
    endResetModel();
}

int ResultRows::addRow() {
    if (held_) {
        rows_.emplace_back();
        return count() - 1;
    }
    beginInsertRows(QModelIndex(), count(), count());
    rows_.emplace_back();
    listed_ = count();
    endInsertRows();
    return count() - 1;
}

void ResultRows::addCell(int row, std::string_view text) {
    // A row takes three cells; a fourth is dropped, as is a cell for a row that does not exist.
    if (row < 0 || row >= count() || rows_[std::size_t(row)].written == accessibleColumns)
        return;
    Row& cells = rows_[std::size_t(row)];
    // The offset is taken before the append: "0.5" then "12" in an empty buffer give {0, 3} and
    // {3, 2}. Offsets stay valid when the buffer reallocates.
    cells.cells[std::size_t(cells.written)] = {texts_.size(), text.size()};
    texts_.append(text);
    const int column = RatioColumn + cells.written++;
    if (row < listed_)
        emit dataChanged(index(row, column), index(row, column), {Qt::DisplayRole});
}

void ResultRows::deleteRow(int row) {
    if (row < 0 || row >= count())
        return;
    const bool listed = row < listed_;
    if (listed)
        beginRemoveRows(QModelIndex(), row, row);
    // The row's text stays in the buffer until clear(), so other rows' offsets still hold.
    rows_.erase(rows_.begin() + row);
    if (listed) {
        // Lowered before endRemoveRows(), so that views told of the removal read the new count.
        --listed_;
        endRemoveRows();
    }
}

bool ResultRows::written(int row, int column) const {
    return row >= 0 && row < count() && column >= RatioColumn &&
           column - RatioColumn < rows_[std::size_t(row)].written;
}

std::string_view ResultRows::cell(int row, int column) const {
    if (!written(row, column))
        return {};
    const Cell& at = rows_[std::size_t(row)].cells[std::size_t(column - RatioColumn)];
    // The view points into the buffer and lasts only until the next addCell() or clear().
    return std::string_view(texts_).substr(at.at, at.size);
}

QString ResultRows::text(int row, int column) const {
    const std::string_view utf8 = cell(row, column);
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}
