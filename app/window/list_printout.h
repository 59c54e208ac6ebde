// SPDX-License-Identifier: MIT
#pragma once

#include "common/listed_run.h"
#include "list/result_list_view.h"

#include <QFont>
#include <QString>

#include <vector>

class QPagedPaintDevice;
class QPainter;

// The results list on paper, right to left: on every page a title, the
// three column captions in the window's order (the ratio at the left, the
// formula at the right)
// and as many whole rows as fit, and "עמוד N מתוך M" at the foot. Every cell
// shows its text as the list does, left to right; a formula wider than its
// column breaks after a "+", and a row never breaks across pages.
class ListPrintout {
  public:
    using Row = ResultListView::Row;

    // font: the face of the list, its size set here for paper.
    ListPrintout(QString title, std::vector<Row> rows, const QFont& font);

    const QString& title() const { return title_; }

    // The pages, painted with painter, begun on device (common/page_painter.h).
    void paint(QPainter& painter, QPagedPaintDevice& device) const;

  private:
    struct Layout;
    Layout layOut(QPaintDevice& device) const;
    void paintPage(QPainter& painter, const Layout& layout, int page) const;

    QString title_;
    std::vector<Row> rows_;
    QFont font_;
};
