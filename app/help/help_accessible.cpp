// SPDX-License-Identifier: MIT
#include "help/help_accessible.h"
#include "help/help_table_reading.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <utility>
#include <vector>

namespace {

// A link of the help: document positions [start, end) and where it leads.
struct HelpLink {
    int start;
    int end;
    QString href;
};

// A block of the help as a screen reader meets it.
struct HelpBlock {
    QAccessible::Role role;
    int start;
    // Exclusive, and short of the block's own separator.
    int end;
    std::vector<HelpLink> links;
};

// Appends the block with its links, in text order. A heading level decides the role before list
// membership does, and a list item inside a table cell stays a paragraph.
void addBlock(const QTextBlock& block, bool inCell, std::vector<HelpBlock>& blocks) {
    // A blank block gets no entry, so an index into blocks counts only the blocks with words, not
    // those of the document.
    if (block.text().trimmed().isEmpty())
        return;
    QAccessible::Role role = QAccessible::Paragraph;
    if (block.blockFormat().headingLevel() > 0)
        role = QAccessible::Heading;
    else if (block.textList() && !inCell)
        role = QAccessible::ListItem;
    // The length of a block counts its separator, which is left out here: "Help" at position 10
    // has length 5 and becomes [10, 14).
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

// Declared ahead because addTable and addFrame call each other for tables nested in frames and
// frames nested in cells.
void addFrame(QTextFrame* frame, bool inCell, std::vector<HelpBlock>& blocks);

// Walks a table row by row, each row's cells in the order cellsInReadingOrder gives. What lies in
// a cell is added with inCell set, and frames nested there pass it on.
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
    // A QTextTable is a QTextFrame as well, so it has to be recognised before the plain walk,
    // which would not go by rows and cells.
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

// Flattens the document into one list in reading order. The index in this list is the child index
// that HelpDocumentAccessible gives a block, and the blockIndex its pieces keep.
std::vector<HelpBlock> helpBlocks(QTextDocument* document) {
    std::vector<HelpBlock> blocks;
    addFrame(document->rootFrame(), false, blocks);
    return blocks;
}

// The position of the anchor `name` in `document`, or -1.
int anchorPosition(const QTextDocument* document, const QString& name) {
    // The first fragment that carries the name wins, and its start is the position returned.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(name))
                return it.fragment().position();
    return -1;
}

// A part [start, end) of the help's text as assistive tools read it, the
// offsets counted from its start; the caret and the selection are the view's.
class HelpText : public QAccessibleTextInterface {
  public:
    virtual HelpBrowser* browser() const = 0;
    // Document positions, end exclusive. The other methods add start to an offset they are given
    // and subtract it from a position they return, so a part only has to supply this pair and the
    // browser.
    virtual std::pair<int, int> range() const = 0;

    int characterCount() const override {
        const auto [start, end] = range();
        return end - start;
    }

    QString text(int startOffset, int endOffset) const override {
        const auto [start, end] = range();
        // Offsets out of range are clamped, and a negative end means the end of the part: for the
        // part [10, 14), text(1, -1) takes 3 characters from position 11.
        startOffset = qBound(0, startOffset, end - start);
        endOffset = endOffset < 0 ? end - start : qBound(startOffset, endOffset, end - start);
        // Block and frame separators read as line ends, one character each.
        return browser()->document()->toPlainText().mid(start + startOffset,
                                                        endOffset - startOffset);
    }

    int cursorPosition() const override {
        const auto [start, end] = range();
        const int at = browser()->textCursor().position();
        // A caret right behind the last character still counts as inside, at offset
        // characterCount(); anywhere else outside the part gives -1.
        return at >= start && at <= end ? at - start : -1;
    }

    void setCursorPosition(int position) override {
        const auto [start, end] = range();
        // Works on a copy of the view's cursor, which takes effect only when it is set back.
        // Placing it without KeepAnchor also drops the selection.
        QTextCursor cursor = browser()->textCursor();
        cursor.setPosition(start + qBound(0, position, end - start));
        browser()->setTextCursor(cursor);
        browser()->ensureCursorVisible();
    }

    // The view has a single selection, so the count is 1 when some of it falls inside this part
    // and 0 otherwise.
    int selectionCount() const override {
        int from = 0, to = 0;
        selection(0, &from, &to);
        return from < to ? 1 : 0;
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = browser()->textCursor();
        const auto [start, end] = range();
        // A selection that merely touches the part's edge is none of its own. One that overlaps is
        // clipped below: 5 to 20 seen from the part [10, 14) gives the offsets 0 and 4.
        if (selectionIndex != 0 || !cursor.hasSelection() || cursor.selectionEnd() <= start ||
            cursor.selectionStart() >= end)
            return;
        *startOffset = qMax(cursor.selectionStart(), start) - start;
        *endOffset = qMin(cursor.selectionEnd(), end) - start;
    }

    void addSelection(int startOffset, int endOffset) override {
        // There is one selection to hold, so adding one replaces what was selected before.
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = browser()->textCursor();
        cursor.clearSelection();
        browser()->setTextCursor(cursor);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex != 0)
            return;
        const auto [start, end] = range();
        QTextCursor cursor = browser()->textCursor();
        // The first position sets the anchor and the second moves the caret with the anchor kept,
        // so the caret ends at endOffset even when that lies before startOffset.
        cursor.setPosition(start + qBound(0, startOffset, end - start));
        cursor.setPosition(start + qBound(0, endOffset, end - start), QTextCursor::KeepAnchor);
        browser()->setTextCursor(cursor);
    }

    // A character's box is spanned between the caret's places before and after it. In
    // right-to-left text the second lies left of the first, hence the minimum and maximum below.
    QRect characterRect(int offset) const override {
        const auto [start, end] = range();
        if (offset < 0 || offset >= end - start)
            return {};
        QTextCursor cursor(browser()->document());
        cursor.setPosition(start + offset);
        const QRect before = browser()->cursorRect(cursor);
        cursor.setPosition(start + offset + 1);
        const QRect after = browser()->cursorRect(cursor);
        QRect box = before;
        // When the tops differ, the position after the character is drawn on another line, and a
        // box spanning both would be wrong; the caret's box before it is used alone.
        if (after.top() == before.top())
            box = QRect(QPoint(qMin(before.left(), after.left()), before.top()),
                        QPoint(qMax(before.left(), after.left()), before.bottom()));
        return {browser()->viewport()->mapToGlobal(box.topLeft()), box.size()};
    }

    int offsetAtPoint(const QPoint& point) const override {
        const auto [start, end] = range();
        const QPoint local = browser()->viewport()->mapFromGlobal(point);
        if (!browser()->viewport()->rect().contains(local))
            return -1;
        const int at = browser()->cursorForPosition(local).position();
        // The cursor found is the one nearest to the point, which may belong to a neighbouring
        // part. The end is excluded here, unlike in cursorPosition(), because the offset has to
        // name a character.
        return at >= start && at < end ? at - start : -1;
    }

    // Brings the start of the part into view; the caret stays where it is.
    void scrollToSubstring(int startIndex, int) override {
        const auto [start, end] = range();
        QTextCursor cursor(browser()->document());
        cursor.setPosition(start + qBound(0, startIndex, end - start));
        const QRect at = browser()->cursorRect(cursor);
        // Scrolls only when the caret's box is not wholly in view. The box is in viewport
        // coordinates, so its top is the distance still to go: at scroll value 300 a top of -40
        // leads to 260.
        if (!browser()->viewport()->rect().contains(at)) {
            QScrollBar* scroll = browser()->verticalScrollBar();
            scroll->setValue(scroll->value() + at.top());
        }
    }

    // A line is one as drawn, as a reader moving line by line meets it; the
    // other boundaries are Qt's, found in the text alone.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
        // These are offsets within the part, so the part's start is added again before the table
        // lookup, which works on document positions. In a table row the text comes from the row
        // found there, not from the plain text between the offsets.
        const auto [from, to] = drawnLine(offset);
        *startOffset = from;
        *endOffset = to;
        const auto row = tableRowLineAt(*browser()->document(), range().first + from, range());
        return row ? row->text : text(from, to);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset,
                                                              endOffset);
        // The character just before this line's start belongs to the previous line, so asking for
        // the line at that offset gives the previous line. The first line has none, and both
        // offsets become 0.
        const int lineStart = drawnLine(offset).first;
        if (lineStart == 0) {
            *startOffset = *endOffset = 0;
            return {};
        }
        return textAtOffset(lineStart - 1, boundary, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset,
                                                             endOffset);
        // The end of a line is exclusive and therefore already the first offset of the next line.
        // Past the last line the text is empty and both offsets are characterCount().
        const int lineEnd = drawnLine(offset).second;
        if (lineEnd >= characterCount()) {
            *startOffset = *endOffset = characterCount();
            return {};
        }
        return textAtOffset(lineEnd, boundary, startOffset, endOffset);
    }

    // Reports no attributes, for a run of one character at a time; at the end of the part the run
    // is empty.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = offset;
        *endOffset = qMin(offset + 1, characterCount());
        return {};
    }

  private:
    // The drawn line that holds `offset`, with the line end that follows it,
    // as offsets within the part.
    std::pair<int, int> drawnLine(int offset) const {
        const auto [start, end] = range();
        // An offset at or past the end is taken as the last character, so that it still finds the
        // last line: in a part of 4 characters offset 4 becomes 3. An empty part uses its start.
        const int at = start + qBound(0, offset, qMax(0, end - start - 1));
        // A table row counts as one line, so it is looked for before the lines of the single
        // block.
        if (const auto row = tableRowLineAt(*browser()->document(), at, range()))
            return {row->start - start, row->end - start};
        const QTextBlock block = browser()->document()->findBlock(at);
        // The view lays a long document out a piece at a time: asking for the
        // block's place lays it out, so its lines are the drawn ones.
        browser()->document()->documentLayout()->blockBoundingRect(block);
        // The whole block stands for the line where its layout has no line to offer.
        int from = block.position();
        int to = block.position() + block.length();
        if (const QTextLayout* layout = block.layout(); layout && layout->lineCount() > 0) {
            const QTextLine line = layout->lineForTextPosition(at - block.position());
            if (line.isValid()) {
                from = block.position() + line.textStart();
                to = qMin(from + line.textLength(), to);
                // Only the last line takes the separator along, so that the lines of a block join
                // without a gap. A block at 10 of length 30 with lines of 18 and 11 characters
                // gives [10, 28) and [28, 40).
                if (line.lineNumber() == layout->lineCount() - 1)
                    to = block.position() + block.length(); // with the block's end
            }
        }
        // A frame's edge is a character of no block: a line of its own.
        if (at < from || at >= to) {
            from = at;
            to = at + 1;
        }
        // Clipped to the part, since a link may begin or end in mid-line: the link [14, 20) on the
        // line [10, 28) gets the offsets 0 and 6.
        return {qBound(start, from, end) - start, qBound(start, to, end) - start};
    }
};

class HelpDocumentAccessible;

// Declared here for the pieces, whose parent() and child() need it. The bodies of all three follow
// the document's class, because they need its full definition.
HelpDocumentAccessible* documentOf(HelpBrowser* browser);

// The child of `parent` whose box holds the screen point (x, y), if any.
QAccessibleInterface* childAtPoint(const QAccessibleInterface& parent, int x, int y) {
    // Looks one level down only: asked of the document it finds a block, and that block has to be
    // asked in turn for a link.
    for (int i = 0; i < parent.childCount(); ++i)
        if (QAccessibleInterface* child = parent.child(i); child && child->rect().contains(x, y))
            return child;
    return nullptr;
}

// A block of the help, or a link in one.
class HelpPieceAccessible : public QAccessibleInterface,
                            public HelpText,
                            public QAccessibleActionInterface {
  public:
    // A negative link makes the piece stand for the block itself; otherwise link must be a valid
    // index into block.links, which piece() checks. The values are copied, so the piece does not
    // depend on the list it was made from.
    HelpPieceAccessible(HelpBrowser* browser, const HelpBlock& block, int blockIndex, int link)
        : browser_(browser), generation_(browser->generation()), blockIndex_(blockIndex),
          link_(link), role_(link < 0 ? block.role : QAccessible::Link),
          start_(link < 0 ? block.start : block.links[size_t(link)].start),
          end_(link < 0 ? block.end : block.links[size_t(link)].end),
          href_(link < 0 ? QString() : block.links[size_t(link)].href),
          linkCount_(link < 0 ? int(block.links.size()) : 0) {}

    // The pointer clears itself when the view is destroyed, and the generation differs once the
    // text has changed. In both cases the stored positions no longer mean anything, so the methods
    // that use the view check this first.
    bool isValid() const override { return browser_ && browser_->generation() == generation_; }
    // No QObject stands behind a piece, which is why piece() registers it with Qt by hand and
    // later finds it by its id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return browser_ ? browser_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override { return isValid() ? linkCount_ : 0; }
    // Comparing pointers is enough, because piece() returns the same interface for the same block
    // and link as long as the text stays.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child)
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override { return childAtPoint(*this, x, y); }
    QAccessible::Role role() const override { return role_; }
    void setText(QAccessible::Text, const QString&) override {}

    // A heading and a link are named by their words; a paragraph is read
    // through its text.
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid() || role_ == QAccessible::Paragraph ||
            role_ == QAccessible::ListItem)
            return {};
        // The whole range, with line ends and runs of spaces reduced to single spaces.
        return HelpText::text(0, -1).simplified();
    }

    QRect rect() const override {
        if (!isValid())
            return {};
        QRect box;
        if (link_ < 0) {
            const QTextBlock block = browser_->document()->findBlock(start_);
            // The layout answers in document coordinates, so the scroll offsets are subtracted to
            // get viewport coordinates. cursorRect in the other branch already answers in those.
            box = browser_->document()->documentLayout()->blockBoundingRect(block).toRect();
            box.translate(-browser_->horizontalScrollBar()->value(),
                          -browser_->verticalScrollBar()->value());
        } else {
            QTextCursor cursor(browser_->document());
            cursor.setPosition(start_);
            box = browser_->cursorRect(cursor);
            cursor.setPosition(end_);
            // A link's box unites the caret's boxes at its start and its end.
            box = box.united(browser_->cursorRect(cursor));
        }
        return {browser_->viewport()->mapToGlobal(box.topLeft()), box.size()};
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        // A stale piece reports a default state; what follows would otherwise use a view or
        // positions that are gone.
        if (!isValid())
            return state;
        state.readOnly = true;
        state.selectableText = true;
        if (!browser_->isVisible())
            state.invisible = true;
        const QRect view(browser_->viewport()->mapToGlobal(QPoint(0, 0)),
                         browser_->viewport()->size());
        // Both rectangles are in screen coordinates here.
        if (!view.intersects(rect()))
            state.offscreen = true;
        if (role_ == QAccessible::Link) {
            state.focusable = true;
            state.linked = true;
            state.focused = browser_->hasFocus() && isSelectedLink();
        }
        return state;
    }

    // The casts matter: each interface is a separate base at its own address, and the void pointer
    // returned carries no type to correct it later. Only a link offers actions, a block has none.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::ActionInterface && role_ == QAccessible::Link)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // HelpText
    HelpBrowser* browser() const override { return browser_; }
    std::pair<int, int> range() const override { return {start_, end_}; }

    // The press follows the link; the focus selects it, as Tab does.
    QStringList actionNames() const override {
        return {QAccessibleActionInterface::pressAction(),
                QAccessibleActionInterface::setFocusAction()};
    }
    void doAction(const QString& name) override {
        if (!isValid())
            return;
        if (name == QAccessibleActionInterface::pressAction()) {
            browser_->followLink(QUrl(href_));
        } else if (name == QAccessibleActionInterface::setFocusAction()) {
            // The focus comes first, because the selection change runs tellFocus(), which does
            // nothing while the view is without focus.
            browser_->setFocus(Qt::OtherFocusReason);
            setSelection(0, 0, end_ - start_);
        }
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name == QAccessibleActionInterface::pressAction())
            return {QStringLiteral("Return")};
        return {};
    }

    // Tab marks a link by selecting exactly its range, so equal ends mean that this link is the
    // current one. The caller has to check isValid() before.
    bool isSelectedLink() const {
        const QTextCursor cursor = browser_->textCursor();
        return cursor.selectionStart() == start_ && cursor.selectionEnd() == end_;
    }
    int blockIndex() const { return blockIndex_; }
    int link() const { return link_; }

  private:
    QPointer<HelpBrowser> browser_;
    int generation_;
    int blockIndex_;
    // Index among the block's links, or -1 when the piece is the block itself.
    int link_;
    QAccessible::Role role_;
    int start_;
    int end_;
    QString href_;
    int linkCount_;
};

// The whole help as one accessible document. Its children are the blocks, and the links are
// children of their blocks. The block list and the pieces are made on demand, kept here and thrown
// away together when the browser's generation moves on.
class HelpDocumentAccessible : public QAccessibleWidget, public HelpText {
  public:
    explicit HelpDocumentAccessible(HelpBrowser* browser)
        : QAccessibleWidget(browser, QAccessible::Document) {}
    // The pieces are registered in Qt's own cache and would outlive this object there if they were
    // not deleted by id.
    ~HelpDocumentAccessible() override { dropPieces(); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const std::vector<HelpBlock>& all = blocks();
            // The document is named by its first heading. Its range starts at 0, so the block's
            // positions serve as offsets unchanged.
            for (const HelpBlock& block : all)
                if (block.role == QAccessible::Heading)
                    return HelpText::text(block.start, block.end).simplified();
            return {};
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        // The view keeps the keyboard's focus while a link of it holds it.
        if (focusChild())
            state.focused = false;
        return state;
    }

    int childCount() const override { return int(blocks().size()); }
    QAccessibleInterface* child(int index) const override { return piece(index, -1); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Only pieces already made can match. A link yields -1, because its parent is its block
        // and not the document.
        for (auto known = pieces_.constBegin(); known != pieces_.constEnd(); ++known)
            if (QAccessible::accessibleInterface(known.value()) == child)
                return known.key().second < 0 ? known.key().first : -1;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override { return childAtPoint(*this, x, y); }
    // The link Tab selected, while the view has the focus.
    QAccessibleInterface* focusChild() const override {
        if (!browser()->hasFocus() || !browser()->textCursor().hasSelection())
            return nullptr;
        // The current link is the one whose range equals the selection exactly; a selection
        // covering part of a link or more than it leaves the focus with the view.
        const QTextCursor cursor = browser()->textCursor();
        const std::vector<HelpBlock>& all = blocks();
        for (size_t b = 0; b < all.size(); ++b)
            for (size_t l = 0; l < all[b].links.size(); ++l)
                if (all[b].links[l].start == cursor.selectionStart() &&
                    all[b].links[l].end == cursor.selectionEnd())
                    return piece(int(b), int(l));
        return nullptr;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // HelpText: the whole help, without the last block's end.
    HelpBrowser* browser() const override { return static_cast<HelpBrowser*>(widget()); }
    std::pair<int, int> range() const override {
        // characterCount() includes the separator of the last block, so an empty document of count
        // 1 has the range [0, 0).
        return {0, browser()->document()->characterCount() - 1};
    }

    // The block `blockIndex`, or its link `link`.
    QAccessibleInterface* piece(int blockIndex, int link) const {
        // Fetched before the cache is looked at: blocks() empties pieces_ when the text has
        // changed, so no piece of an older text can be returned.
        const std::vector<HelpBlock>& all = blocks();
        if (blockIndex < 0 || blockIndex >= int(all.size()) || link < -1 ||
            link >= int(all[size_t(blockIndex)].links.size()))
            return nullptr;
        const QPair<int, int> key(blockIndex, link);
        if (const auto known = pieces_.constFind(key); known != pieces_.constEnd())
            return QAccessible::accessibleInterface(*known);
        auto* made = new HelpPieceAccessible(browser(), all[size_t(blockIndex)], blockIndex, link);
        // Registration hands the piece to Qt's cache, so only its id is kept, and dropPieces() has
        // to delete it through that id.
        pieces_.insert(key, QAccessible::registerAccessibleInterface(made));
        return made;
    }

  private:
    // The blocks of the text as it is now: those of an older text are gone,
    // with the interfaces made for them.
    const std::vector<HelpBlock>& blocks() const {
        if (generation_ != browser()->generation()) {
            // The old pieces go before the list is rebuilt, since their keys are indexes into the
            // old one.
            dropPieces();
            blocks_ = helpBlocks(browser()->document());
            generation_ = browser()->generation();
        }
        return blocks_;
    }

    void dropPieces() const {
        for (const QAccessible::Id id : std::as_const(pieces_))
            QAccessible::deleteAccessibleInterface(id);
        pieces_.clear();
    }

    // Mutable, because assistive tools reach them through const queries, and any of these may be
    // the first to notice a changed text.
    mutable std::vector<HelpBlock> blocks_;
    // Ids by block index and link index, the latter -1 for the block itself.
    mutable QHash<QPair<int, int>, QAccessible::Id> pieces_;
    mutable int generation_ = -1;
};

// The factory below makes every HelpBrowser's interface; while the view is
// being destroyed, its type is a base's and Qt's cache hands out another.
HelpDocumentAccessible* documentOf(HelpBrowser* browser) {
    // Null when the interface at hand is of another class, which parent() and child() answer with
    // null in turn.
    return dynamic_cast<HelpDocumentAccessible*>(QAccessible::queryAccessibleInterface(browser));
}

QAccessibleInterface* HelpPieceAccessible::parent() const {
    HelpDocumentAccessible* document = isValid() ? documentOf(browser_) : nullptr;
    if (!document)
        return nullptr;
    // A link's parent is the piece of its block, found under link index -1.
    return link_ < 0 ? static_cast<QAccessibleInterface*>(document)
                     : document->piece(blockIndex_, -1);
}

QAccessibleInterface* HelpPieceAccessible::child(int index) const {
    HelpDocumentAccessible* document = isValid() ? documentOf(browser_) : nullptr;
    // linkCount_ is 0 for a link, so a link has no children whatever the index.
    if (!document || index < 0 || index >= linkCount_)
        return nullptr;
    return document->piece(blockIndex_, index);
}

QAccessibleInterface* helpBrowserAccessible(const QString& className, QObject* object) {
    // The name check is what makes the downcast valid; null leaves an object of another class to
    // the other factories.
    if (className == QLatin1String(HelpBrowser::staticMetaObject.className()))
        return new HelpDocumentAccessible(static_cast<HelpBrowser*>(object));
    return nullptr;
}

} // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    // A static local, so the factory is installed once for the program, however many views are
    // made.
    static const bool accessibleFactory =
        (QAccessible::installFactory(helpBrowserAccessible), true);
    Q_UNUSED(accessibleFactory);
    // Every link is followed here, the mouse's, Enter's and a screen reader's.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HelpBrowser::followLink);
    // A new generation makes every existing piece invalid and the block list due for rebuilding.
    // The connection is to the document the view has now; one set later would not raise the
    // counter.
    connect(document(), &QTextDocument::contentsChanged, this, [this] { ++generation_; });
    connect(this, &QTextEdit::cursorPositionChanged, this, &HelpBrowser::tellFocus);
    connect(this, &QTextEdit::selectionChanged, this, &HelpBrowser::tellFocus);
}

// What assistive tools hold of the blocks is void from here on: the rest of
// the view is torn down under them, and its signals reach no slot of ours.
HelpBrowser::~HelpBrowser() {
    ++generation_;
    disconnect(document(), nullptr, this, nullptr);
    disconnect(this, nullptr, this, nullptr);
}

void HelpBrowser::followLink(const QUrl& link) {
    // Only the fragment of the link counts, so a link leads to an anchor within this document. An
    // unknown anchor leaves the caret and the view where they are.
    const int at = anchorPosition(document(), link.fragment());
    if (at < 0)
        return;
    QTextCursor cursor = textCursor();
    // The caret moves too, so that reading goes on from the target; scrolling comes last and
    // settles what is in view.
    cursor.setPosition(at);
    setTextCursor(cursor);
    scrollToAnchor(link.fragment());
}

// Tab and Shift+Tab select the next or the previous link, or leave the view
// past the last or the first; selecting a link moves no caret, so it sends no
// signal either.
bool HelpBrowser::focusNextPrevChild(bool next) {
    // The base class changes the selection first; only then can tellFocus() find the link that is
    // now selected.
    const bool moved = QTextBrowser::focusNextPrevChild(next);
    tellFocus();
    return moved;
}

// Tab selects a link without moving the keyboard's focus out of the view: the
// link is told to have the focus, and the view again once the caret leaves it.
void HelpBrowser::tellFocus() {
    if (!QAccessible::isActive() || !hasFocus())
        return;
    QAccessibleInterface* document = QAccessible::queryAccessibleInterface(this);
    QAccessibleInterface* focused = document->focusChild();
    if (!focused)
        focused = document;
    const QAccessible::Id id = QAccessible::uniqueId(focused);
    // Repeated signals for the same place are told once, and while nothing has been told the view
    // itself needs no event. Tab to a link sends the link's id, further signals there send
    // nothing, and leaving it sends the document's id.
    if (id == toldFocus_ || (!toldFocus_ && focused == document))
        return;
    toldFocus_ = id;
    QAccessibleEvent focus(focused, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}
