// SPDX-License-Identifier: MIT
#include "window/list_printout.h"

#include "common/engine_text.h"
#include "common/interface_direction.h"
#include "common/paper_text.h"
#include "morvane/table_text.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <utility>

namespace {

constexpr qreal bodyPoints = 10;
constexpr qreal titlePoints = 13;
constexpr qreal footPoints = 9;
// The page's measures, in parts of what they follow: a sixth of a line above
// and below a row's lines, two average characters between columns, at least
// a quarter of the page for the formulas however wide the numbers are, the
// captions 1.6 title lines down (the title in the first 0.7 of that, the rest
// its gap), a sixteenth of a line for the rule under them, and every other
// row shaded light grey.
constexpr qreal linePartsPerRowPadding = 6;
constexpr qreal charactersPerGap = 2;
constexpr qreal pagePartsPerLeastFormula = 4;
constexpr qreal titleLinesToCaptions = 1.6;
constexpr qreal titleShareOfCaptionsTop = 0.7;
constexpr qreal linePartsPerRule = 16;
constexpr QRgb shadedRow = qRgb(0xee, 0xee, 0xee);

QFont sized(QFont font, qreal points, bool bold = false) {
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QTextOption textOption(Qt::Alignment alignment, Qt::LayoutDirection direction) {
    QTextOption option(alignment | Qt::AlignAbsolute | Qt::AlignVCenter);
    option.setTextDirection(direction);
    option.setWrapMode(QTextOption::NoWrap);
    return option;
}

// The formula in lines no wider than width, each but the last ending in
// "+"; a piece wider than width alone stands on a line of its own.
QStringList formulaLines(const QString& formula, const QFontMetricsF& metrics, qreal width) {
    QStringList lines;
    QString line;
    const QStringList pieces = formula.split(QLatin1Char('+'));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QString piece = pieces[i] + (i + 1 < pieces.size() ? QStringLiteral("+") : QString());
        if (!line.isEmpty() && metrics.horizontalAdvance(line + piece) > width)
            lines.append(std::exchange(line, QString()));
        line += piece;
    }
    lines.append(line);
    return lines;
}

} // namespace

struct ListPrintout::Layout {
    QFont body, caption, heading, foot;
    qreal width = 0;
    qreal height = 0;
    qreal line = 0;        // the height of a line of the body
    qreal rowPadding = 0;  // above and below a row's lines
    qreal captionsTop = 0; // under the title
    qreal rowsTop = 0;     // under the captions
    qreal footTop = 0;     // the page number's line
    // Left edge and width of the ratio, term and formula columns.
    std::array<std::pair<qreal, qreal>, 3> columns{};
    std::vector<QStringList> formulas;      // each row's formula lines
    std::vector<std::pair<int, int>> pages; // each page's rows [first, end)

    qreal rowHeight(int row) const {
        return qreal(formulas[size_t(row)].size()) * line + 2 * rowPadding;
    }
};

ListPrintout::ListPrintout(QString title, std::vector<Row> rows, const QFont& font)
    : title_(std::move(title)), rows_(std::move(rows)), font_(font) {}

ListPrintout::Layout ListPrintout::layOut(QPaintDevice& device) const {
    Layout layout;
    layout.body = sized(font_, bodyPoints);
    layout.caption = sized(font_, bodyPoints, true);
    layout.heading = sized(font_, titlePoints, true);
    layout.foot = sized(font_, footPoints);
    layout.width = device.width();
    layout.height = device.height();
    const QFontMetricsF body(layout.body, &device);
    const QFontMetricsF caption(layout.caption, &device);
    layout.line = body.height();
    layout.rowPadding = body.height() / linePartsPerRowPadding;
    const qreal gap = body.averageCharWidth() * charactersPerGap;

    // The ratio and term columns as wide as their widest text; the formula
    // takes the rest. Left to right as in the window: the ratio, the term,
    // the formula.
    std::array<qreal, 3> widths{};
    for (size_t column = 0; column < 3; ++column) {
        const auto& name = morvane::columnCaptions[column];
        widths[column] = caption.horizontalAdvance(fromEngineText(name));
    }
    for (const Row& row : rows_)
        for (size_t column = 0; column < 2; ++column)
            widths[column] = std::max(widths[column], body.horizontalAdvance(row[column]));
    widths[2] = std::max(layout.width - widths[0] - widths[1] - 2 * gap,
                         layout.width / pagePartsPerLeastFormula);
    layout.columns[0] = {0, widths[0]};
    layout.columns[1] = {widths[0] + gap, widths[1]};
    layout.columns[2] = {layout.columns[1].first + widths[1] + gap, widths[2]};
    for (const Row& row : rows_)
        layout.formulas.push_back(formulaLines(row[2], body, widths[2]));

    const QFontMetricsF heading(layout.heading, &device);
    const QFontMetricsF foot(layout.foot, &device);
    layout.captionsTop = heading.height() * titleLinesToCaptions;
    layout.rowsTop = layout.captionsTop + caption.height() + layout.rowPadding * 2;
    layout.footTop = layout.height - foot.height();
    const qreal rowsBottom = layout.footTop - foot.height();

    // Whole rows to a page; a page holds at least one row.
    int first = 0;
    while (first < int(rows_.size()) || layout.pages.empty()) {
        int end = first;
        qreal y = layout.rowsTop;
        while (end < int(rows_.size()) &&
               (end == first || y + layout.rowHeight(end) <= rowsBottom)) {
            y += layout.rowHeight(end);
            ++end;
        }
        layout.pages.emplace_back(first, end);
        first = end;
    }
    return layout;
}

void ListPrintout::paint(QPainter& painter, QPagedPaintDevice& device) const {
    const Layout layout = layOut(device);
    for (int page = 0; page < int(layout.pages.size()); ++page) {
        if (page > 0)
            device.newPage();
        paintPage(painter, layout, page);
    }
}

void ListPrintout::paintPage(QPainter& painter, const Layout& layout, int page) const {
    const QTextOption words = textOption(Qt::AlignRight, interfaceDirection());
    const QTextOption number = textOption(Qt::AlignRight, Qt::LeftToRight);
    const auto cell = [&](int column, qreal y, qreal height) {
        return QRectF(layout.columns[size_t(column)].first, y,
                      layout.columns[size_t(column)].second, height);
    };

    painter.setPen(Qt::black);
    painter.setFont(layout.heading);
    drawPaperText(painter, QRectF(0, 0, layout.width, layout.captionsTop * titleShareOfCaptionsTop),
                  title_, words);

    painter.setFont(layout.caption);
    const qreal captionHeight = layout.rowsTop - layout.captionsTop - layout.rowPadding;
    for (int column = 0; column < 3; ++column) {
        const auto& name = morvane::columnCaptions[size_t(column)];
        drawPaperText(painter, cell(column, layout.captionsTop, captionHeight),
                      fromEngineText(name), words);
    }
    painter.setPen(QPen(Qt::black, layout.line / linePartsPerRule));
    painter.drawLine(QPointF(0, layout.rowsTop - layout.rowPadding),
                     QPointF(layout.width, layout.rowsTop - layout.rowPadding));

    painter.setFont(layout.body);
    qreal y = layout.rowsTop;
    const auto [first, end] = layout.pages[size_t(page)];
    for (int row = first; row < end; ++row) {
        const qreal height = layout.rowHeight(row);
        // Every other row shaded, so that a wrapped formula is read with its row.
        if ((row - first) % 2 == 1)
            painter.fillRect(QRectF(0, y, layout.width, height), QColor(shadedRow));
        painter.setPen(Qt::black);
        const Row& texts = rows_[size_t(row)];
        for (int column = 0; column < 2; ++column)
            painter.drawText(cell(column, y + layout.rowPadding, layout.line),
                             texts[size_t(column)], number);
        qreal lineTop = y + layout.rowPadding;
        for (const QString& line : layout.formulas[size_t(row)]) {
            painter.drawText(cell(2, lineTop, layout.line), line, number);
            lineTop += layout.line;
        }
        y += height;
    }

    painter.setFont(layout.foot);
    drawPaperText(painter, QRectF(0, layout.footTop, layout.width, layout.height - layout.footTop),
                  QCoreApplication::translate("ListPrintout", "Page %1 of %2")
                      .arg(page + 1)
                      .arg(layout.pages.size()),
                  textOption(Qt::AlignHCenter, interfaceDirection()));
}
