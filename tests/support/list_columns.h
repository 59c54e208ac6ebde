// SPDX-License-Identifier: MIT
#pragma once

#include "list/result_list_view.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QScrollBar>
#include <QStringList>
#include <QtMath>

#include <array>

// The results list's columns against their texts, measured with the list's
// font and the margins the style leaves in a cell, and Qt's own size of
// each header caption.
namespace list_columns {

inline int need(const ResultListView& list, const QString& text) {
    const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    return qCeil(QFontMetricsF(list.font()).horizontalAdvance(text)) + 2 * margin;
}

// Ratio, term and formula: the widest text of each, caption included.
inline std::array<int, 3> needs(const ResultListView& list) {
    std::array<int, 3> widest{};
    for (int column = 1; column <= 3; ++column) {
        int& most = widest[size_t(column - 1)];
        most = list.header()->sectionSizeHint(column);
        for (int row = 0; row < list.rowCount(); ++row)
            most = std::max(most, need(list, list.row(row)[size_t(column - 1)]));
    }
    return widest;
}

// Empty when the ratio column shows every ratio whole and in sight (not
// scrolled away), and (unless at the declared widths, which stand as they
// are) no column cuts a text while another has room to spare; else what is
// wrong, with the widths.
enum class Widths { Shared, Declared };
inline QString cutWithRoomToSpare(const ResultListView& list, Widths widths = Widths::Shared) {
    static const QStringList names = {QStringLiteral("ratio"), QStringLiteral("term"),
                                      QStringLiteral("formula")};
    const std::array<int, 3> widest = needs(list);
    QStringList cut;
    QStringList spare;
    QString measured;
    for (int column = 1; column <= 3; ++column) {
        const int width = list.header()->sectionSize(column);
        const int wanted = widest[size_t(column - 1)];
        measured += QStringLiteral(" %1 %2/%3").arg(names[column - 1]).arg(width).arg(wanted);
        if (wanted > width + 1)
            cut.append(names[column - 1]);
        else if (width > wanted + 2)
            spare.append(names[column - 1]);
    }
    const int left = list.header()->sectionViewportPosition(1);
    QString wrong;
    if (cut.contains(names[0]))
        wrong = QStringLiteral("ratio cut");
    else if (left < 0 || left + list.header()->sectionSize(1) > list.viewport()->width())
        wrong = QStringLiteral("ratio out of sight at %1").arg(left);
    else if (widths == Widths::Shared && !cut.isEmpty() && !spare.isEmpty())
        wrong = cut.join(u',') + QStringLiteral(" cut, room in ") + spare.join(u',');
    return wrong.isEmpty() ? wrong : wrong + u':' + measured;
}

} // namespace list_columns
