// SPDX-License-Identifier: MIT
#include "help/help_blocks.h"
#include "help/help_table_reading.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <utility>

namespace {

// Flattens a text document into a list of its non-blank blocks, each with a role, its positions
// and its links. The walk starts at the root frame: addFrame recurses into nested frames, hands a
// table to addTable and passes single blocks to addBlock. They append to one shared vector, so the
// order of the walk is the order of the result.
void addBlock(const QTextBlock& block, bool inCell, std::vector<HelpBlock>& blocks) {
    if (block.text().trimmed().isEmpty())
        return;
    QAccessible::Role role = QAccessible::Paragraph;
    if (block.blockFormat().headingLevel() > 0)
        role = QAccessible::Heading;
    else if (block.textList() && !inCell)
        role = QAccessible::ListItem;
    // length() counts the block's separator too, hence the - 1: a block at 10 holding four
    // characters has length 5 and gives [10, 14).
    HelpBlock piece{role, block.position(), block.position() + block.length() - 1, {}};
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat format = fragment.charFormat();
        if (!format.isAnchor() || format.anchorHref().isEmpty())
            continue;
        const int end = fragment.position() + fragment.length();
        // A link whose words change format is several fragments.
        if (!piece.links.empty() && piece.links.back().end == fragment.position() &&
            piece.links.back().href == format.anchorHref())
            piece.links.back().end = end;
        else
            piece.links.push_back({fragment.position(), end, format.anchorHref()});
    }
    blocks.push_back(std::move(piece));
}

void addFrame(QTextFrame* frame, bool inCell, std::vector<HelpBlock>& blocks);

void addTable(QTextTable* table, std::vector<HelpBlock>& blocks) {
    for (int row = 0; row < table->rows(); ++row) {
        for (const QTextTableCell& cell : cellsInReadingOrder(*table, row)) {
            for (auto it = cell.begin(); !it.atEnd(); ++it) {
                if (QTextFrame* inner = it.currentFrame())
                    addFrame(inner, true, blocks);
                else
                    addBlock(it.currentBlock(), true, blocks);
            }
        }
    }
}

void addFrame(QTextFrame* frame, bool inCell, std::vector<HelpBlock>& blocks) {
    // A table is a frame too, so this test has to come before the general walk, which would take
    // the cells in document order and not mark them as cells.
    if (auto* table = qobject_cast<QTextTable*>(frame)) {
        addTable(table, blocks);
        return;
    }
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* inner = it.currentFrame())
            addFrame(inner, inCell, blocks);
        else
            addBlock(it.currentBlock(), inCell, blocks);
    }
}

} // namespace

std::vector<HelpBlock> helpBlocks(const QTextDocument& document) {
    std::vector<HelpBlock> blocks;
    addFrame(document.rootFrame(), false, blocks);
    return blocks;
}
