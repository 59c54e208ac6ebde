// SPDX-License-Identifier: MIT
#include "list/number_cell_delegate.h"

#include "list/result_columns.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGlyphRun>
#include <QHelpEvent>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

void NumberCellDelegate::initStyleOption(QStyleOptionViewItem* option,
                                         const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.column() != CaptionColumn) {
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

int NumberCellDelegate::widestCellWidth(const QWidget& view, const QStringList& texts) const {
    QStyleOptionViewItem cell;
    cell.initFrom(&view);
    cell.widget = &view;
    cell.font = view.font();
    cell.fontMetrics = QFontMetrics(cell.font);
    cell.features = QStyleOptionViewItem::HasDisplay;
    cell.direction = Qt::LeftToRight;
    cell.displayAlignment = Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter;
    cell.rect = QRect(0, 0, 1000, cell.fontMetrics.height());
    const int margins = cell.rect.width() - textArea(cell).width();
    const QRawFont font = QRawFont::fromFont(cell.font);
    qreal widest = 0;
    for (const QString& text : texts) {
        if (std::optional<GlyphLine> plain = plainGlyphLine(text, font)) {
            widest = std::max(widest, plain->width);
            continue;
        }
        QTextLayout layout(text, cell.font);
        QTextOption textOption;
        textOption.setWrapMode(QTextOption::ManualWrap);
        textOption.setTextDirection(cell.direction);
        layout.setTextOption(textOption);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        widest = std::max(widest, line.naturalTextWidth());
    }
    return int(std::ceil(widest)) + margins;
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
