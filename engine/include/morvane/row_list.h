// SPDX-License-Identifier: MIT
#pragma once

#include "morvane/result_list.h"

#include <string>
#include <vector>

namespace morvane {

// A results list held in memory: the rows a run leaves, for the table tool
// and for checks of what a run does to a list.
class RowList : public ResultList {
  public:
    using Row = std::vector<std::string>;

    void beginUpdate() override { ++updateDepth_; }
    void endUpdate() override;
    void clear() override { rows_.clear(); }
    int addRow() override;
    void addCell(int row, std::string_view text) override;
    int count() const override { return static_cast<int>(rows_.size()); }
    void deleteRow(int row) override;
    int width() const override { return width_; }
    void setWidth(int width) override { width_ = width; }

    const std::vector<Row>& rows() const { return rows_; }
    int updateDepth() const { return updateDepth_; }
    // How often a closed bracket would have redrawn the list.
    int redrawCount() const { return redrawCount_; }

  private:
    std::vector<Row> rows_;
    int updateDepth_ = 0;
    int redrawCount_ = 0;
    int width_ = 0;
};

} // namespace morvane
