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
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace {
constexpr char16_t firstPlain = 0x20;
constexpr char16_t lastPlain = 0x7e;
constexpr std::size_t plainCount = lastPlain - firstPlain + 1;
} // namespace

// The printable ASCII characters' glyphs in a font's first face (0 where
// it has none) and their advances, as QRawFont gives them one text at a time.
struct PlainTextFace {
    QFont font;
    QRawFont raw;
    std::array<quint32, plainCount> glyphs{};
    std::array<qreal, plainCount> advances{};
    quint32 ellipsisGlyph = 0; // "…"
    qreal ellipsisAdvance = 0;
};

NumberCellDelegate::NumberCellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

NumberCellDelegate::~NumberCellDelegate() = default;

const PlainTextFace& NumberCellDelegate::plainFace(const QFont& font) const {
    if (face_ && face_->font == font)
        return *face_;
    auto face = std::make_unique<PlainTextFace>();
    face->font = font;
    face->raw = QRawFont::fromFont(font);
    QString all;
    for (char16_t c = firstPlain; c <= lastPlain; ++c)
        all.append(QChar(c));
    const QList<quint32> glyphs = face->raw.glyphIndexesForString(all);
    if (glyphs.size() == all.size()) {
        const QList<QPointF> advances = face->raw.advancesForGlyphIndexes(glyphs);
        for (qsizetype c = 0; c < all.size(); ++c) {
            face->glyphs[std::size_t(c)] = glyphs[c];
            face->advances[std::size_t(c)] = advances[c].x();
        }
    }
    const QList<quint32> ellipsis = face->raw.glyphIndexesForString(QString(QChar(0x2026)));
    if (ellipsis.size() == 1 && ellipsis[0] != 0) {
        face->ellipsisGlyph = ellipsis[0];
        face->ellipsisAdvance = face->raw.advancesForGlyphIndexes(ellipsis).value(0).x();
    }
    face_ = std::move(face);
    return *face_;
}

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

// What shaping gives a text of printable ASCII characters that the font's
// first face holds: its glyphs with their advances, without the shaper.
struct GlyphLine {
    QGlyphRun run;
    qreal width = 0;
};

// The glyph of a printable ASCII character the face holds, or 0.
quint32 plainGlyph(const PlainTextFace& face, char16_t c) {
    return c < firstPlain || c > lastPlain ? 0 : face.glyphs[std::size_t(c - firstPlain)];
}

// The width of a text (UTF-8) drawn as one run of the face's glyphs, or
// nothing for a text that takes the general layout.
std::optional<qreal> plainWidth(std::string_view text, const PlainTextFace& face) {
    qreal width = 0;
    for (const char c : text) {
        const auto code = char16_t(static_cast<unsigned char>(c));
        if (plainGlyph(face, code) == 0)
            return std::nullopt;
        width += face.advances[std::size_t(code - firstPlain)];
    }
    return width;
}

// The text's glyphs; with `width`, cut short to it as QFontMetrics::elidedText
// cuts a text on its right: the characters whose advances stay below the
// width less the ellipsis', then the ellipsis (none where even that does not
// fit). Nothing where the face lacks a character or the ellipsis.
std::optional<GlyphLine> plainGlyphLine(const QString& text, const PlainTextFace& face,
                                        std::optional<int> width = std::nullopt) {
    if (width && face.ellipsisGlyph == 0)
        return std::nullopt;
    const qreal available = width ? *width - face.ellipsisAdvance : 0;
    if (width && available < 0)
        return GlyphLine();
    QList<quint32> glyphs;
    QList<QPointF> positions;
    glyphs.reserve(text.size() + 1);
    positions.reserve(text.size() + 1);
    GlyphLine line;
    for (const QChar c : text) {
        const quint32 glyph = plainGlyph(face, c.unicode());
        if (glyph == 0)
            return std::nullopt;
        const qreal advance = face.advances[std::size_t(c.unicode() - firstPlain)];
        if (width && line.width + advance >= available)
            break;
        glyphs.append(glyph);
        positions.append(QPointF(line.width, 0));
        line.width += advance;
    }
    if (width) {
        glyphs.append(face.ellipsisGlyph);
        positions.append(QPointF(line.width, 0));
        line.width += face.ellipsisAdvance;
    }
    line.run.setRawFont(face.raw);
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

    // A number is one run of the font's own glyphs, cut short as Qt cuts
    // a text where it overflows.
    const PlainTextFace& face = plainFace(cell.font);
    const QRawFont& font = face.raw;
    std::optional<GlyphLine> plain = plainGlyphLine(text, face);
    if (plain && plain->width > area.width())
        plain = cell.textElideMode == Qt::ElideRight ? plainGlyphLine(text, face, area.width())
                                                     : std::nullopt;
    if (plain) {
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

int NumberCellDelegate::widestCellWidth(const QWidget& view,
                                        const std::vector<std::string_view>& texts) const {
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
    const PlainTextFace& face = plainFace(cell.font);
    qreal widest = 0;
    for (const std::string_view text : texts) {
        if (std::optional<qreal> plain = plainWidth(text, face)) {
            widest = std::max(widest, *plain);
            continue;
        }
        QTextLayout layout(QString::fromUtf8(text.data(), qsizetype(text.size())), cell.font);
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
