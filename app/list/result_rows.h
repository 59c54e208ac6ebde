// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractTableModel>

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The results list's rows: the empty caption column, then the ratio, term
// and formula cells, kept as the run wrote them (UTF-8, one buffer for all)
// and made texts only where a view asks for them. Rows added while the rows
// are held stay out of the model's count, and join it in one insertion when
// they are let go.
class ResultRows : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit ResultRows(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The run's writing, as morvane::ResultList says.
    void hold();
    void release();
    void clear();
    int addRow();
    void addCell(int row, std::string_view text);
    // Every row, the held ones included.
    int count() const { return int(rows_.size()); }
    void deleteRow(int row);

    // A cell's text as the run wrote it (the caption column's always
    // empty), and as the list shows it.
    std::string_view cell(int row, int column) const;
    QString text(int row, int column) const;

  private:
    bool written(int row, int column) const;

    struct Cell {
        std::size_t at = 0;
        std::size_t size = 0;
    };
    struct Row {
        std::array<Cell, 3> cells;
        int written = 0;
    };

    std::string texts_; // every cell's text, one after the other
    std::vector<Row> rows_;
    int listed_ = 0; // the rows the model counts; the rest are held
    bool held_ = false;
};
