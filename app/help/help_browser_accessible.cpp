// SPDX-License-Identifier: MIT
#include "help/help_browser_accessible.h"
#include "help/help_blocks.h"
#include "help/help_browser.h"
#include "help/help_table_reading.h"
#include "help/help_text_range.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include <utility>
#include <vector>

namespace {

// Presents a HelpBrowser to assistive tools as a tree: the document, its blocks, and the links in
// each block. The factory at the end makes the root, which makes the pieces below it on demand and
// keeps their ids. The browser's generation count ties them together: the root rebuilds its list
// and drops its pieces when the count has moved on, and a piece made under an older count reports
// itself invalid. Pieces reach their relatives through the root, so a block or link has one
// interface at a time.
class HelpDocumentAccessible;

HelpDocumentAccessible* documentOf(HelpBrowser* browser);

// The child of `parent` whose box holds the screen point (x, y), if any.
QAccessibleInterface* childAtPoint(const QAccessibleInterface& parent, int x, int y) {
    // The first hit wins, and the search goes one level down: the document yields a block, and
    // that block, asked in turn, yields a link.
    for (int i = 0; i < parent.childCount(); ++i)
        if (QAccessibleInterface* child = parent.child(i); child && child->rect().contains(x, y))
            return child;
    return nullptr;
}

// A block of the help, or a link in one.
class HelpPieceAccessible : public QAccessibleInterface,
                            public HelpTextRange,
                            public QAccessibleActionInterface {
  public:
    // A link of -1 stands for the block itself; from 0 up it picks one of the block's links. The
    // index isn't checked here, so piece() has to do that before it makes one.
    HelpPieceAccessible(HelpBrowser* browser, const HelpBlock& block, int blockIndex, int link)
        : browser_(browser), generation_(browser->generation()), blockIndex_(blockIndex),
          link_(link), role_(link < 0 ? block.role : QAccessible::Link),
          start_(link < 0 ? block.start : block.links[size_t(link)].start),
          end_(link < 0 ? block.end : block.links[size_t(link)].end),
          href_(link < 0 ? QString() : block.links[size_t(link)].href),
          linkCount_(link < 0 ? int(block.links.size()) : 0),
          reading_(*browser->document(), start_, end_) {}

    // A piece goes stale in two ways: the QPointer clears itself when the browser is destroyed,
    // and the count differs once the text has changed. A piece made at 3 is void at 4.
    bool isValid() const override { return browser_ && browser_->generation() == generation_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return browser_ ? browser_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    // A link has a linkCount_ of 0, so it is a leaf.
    int childCount() const override { return isValid() ? linkCount_ : 0; }
    // Comparing pointers works because piece() hands out the same interface for the same block and
    // link until the text changes.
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
        // The qualified name is needed, as this class's own text() hides the range's. simplified()
        // turns line breaks and runs of spaces into single spaces.
        return HelpTextRange::text(0, -1).simplified();
    }

    QRect rect() const override {
        if (!isValid())
            return {};
        QRect box;
        if (link_ < 0) {
            const QTextBlock block = browser_->document()->findBlock(start_);
            // The layout answers in document coordinates, so the scroll offsets come off: a block
            // at y 500 in a view scrolled by 300 lies at 200 in the viewport. cursorRect() below
            // is in viewport coordinates already.
            box = browser_->document()->documentLayout()->blockBoundingRect(block).toRect();
            box.translate(-browser_->horizontalScrollBar()->value(),
                          -browser_->verticalScrollBar()->value());
        } else {
            // A cursor of its own, so that measuring leaves the user's caret alone. Uniting the
            // boxes at both ends gives the same result whichever end lies further left.
            QTextCursor cursor(browser_->document());
            cursor.setPosition(start_);
            box = browser_->cursorRect(cursor);
            cursor.setPosition(end_);
            box = box.united(browser_->cursorRect(cursor));
        }
        return {browser_->viewport()->mapToGlobal(box.topLeft()), box.size()};
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.readOnly = true;
        state.selectableText = true;
        if (!browser_->isVisible())
            state.invisible = true;
        // rect() is in screen coordinates, so the viewport is mapped to the screen too before the
        // two are compared.
        const QRect view(browser_->viewport()->mapToGlobal(QPoint(0, 0)),
                         browser_->viewport()->size());
        if (!view.intersects(rect()))
            state.offscreen = true;
        if (role_ == QAccessible::Link) {
            state.focusable = true;
            state.linked = true;
            state.focused = browser_->hasFocus() && isSelectedLink();
        }
        return state;
    }

    // The result travels as void*, so the pointer is first cast to the very base that was asked
    // for; with several bases their addresses differ. Blocks offer text alone, links text and
    // actions.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::ActionInterface && role_ == QAccessible::Link)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // HelpTextRange
    HelpBrowser* browser() const override { return browser_; }
    std::pair<int, int> range() const override { return {start_, end_}; }
    const ReadingText& reading() const override { return reading_; }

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
            // The view takes the focus before the selection changes, because tellFocus() says
            // nothing while the view lacks it. The selection is given in offsets within the link:
            // one at [40, 52) is selected from 0 to 12.
            browser_->setFocus(Qt::OtherFocusReason);
            setSelection(0, 0, end_ - start_);
        }
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name == QAccessibleActionInterface::pressAction())
            return {QStringLiteral("Return")};
        return {};
    }

    // The selection must match the link exactly; a part of it, or a wider one, doesn't count.
    // selectionStart() is the lower position whichever way the selection was made.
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
    int link_;
    QAccessible::Role role_;
    int start_;
    int end_;
    QString href_;
    int linkCount_;
    // Built from start_ and end_ in the constructor, so it has to stay declared after them:
    // members are initialised in the order of their declaration.
    ReadingText reading_;
};

// The root of the tree. What it derives from the text is mutable, because Qt's queries are const
// and may be the first to find that the text has changed.
class HelpDocumentAccessible : public QAccessibleWidget, public HelpTextRange {
  public:
    explicit HelpDocumentAccessible(HelpBrowser* browser)
        : QAccessibleWidget(browser, QAccessible::Document),
          reading_(*browser->document(), 0, browser->document()->characterCount() - 1) {}
    // The pieces are registered with QAccessible under ids of their own and wouldn't go with the
    // document by themselves.
    ~HelpDocumentAccessible() override { dropPieces(); }

    // No name of its own: the dialog's title names it. A screen reader says a
    // document's name and then the line at the caret, and a name taken from
    // the first heading was heard twice at the top.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return {};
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
    // Looks through the pieces made so far and makes none. A link gives -1, since it is a child of
    // its block and not of the document.
    int indexOfChild(const QAccessibleInterface* child) const override {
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
        const QTextCursor cursor = browser()->textCursor();
        // A selection counts as a link's focus when both its ends match; other selected text gives
        // null, and the document keeps the focus.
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

    // HelpTextRange: the whole help, without the last block's end.
    HelpBrowser* browser() const override { return static_cast<HelpBrowser*>(widget()); }
    std::pair<int, int> range() const override {
        return {0, browser()->document()->characterCount() - 1};
    }
    const ReadingText& reading() const override {
        // Called for its side effect: it rebuilds reading_ if the text has changed.
        blocks();
        return reading_;
    }

    // The block `blockIndex`, or its link `link`.
    QAccessibleInterface* piece(int blockIndex, int link) const {
        // blocks() has to run before the lookup below, since it may empty pieces_. Looking first
        // could find an interface made for an older text.
        const std::vector<HelpBlock>& all = blocks();
        // For a block with two links, -1, 0 and 1 pass; the size is cast to int so that -1 isn't
        // compared as a huge unsigned number.
        if (blockIndex < 0 || blockIndex >= int(all.size()) || link < -1 ||
            link >= int(all[size_t(blockIndex)].links.size()))
            return nullptr;
        const QPair<int, int> key(blockIndex, link);
        if (const auto known = pieces_.constFind(key); known != pieces_.constEnd())
            return QAccessible::accessibleInterface(*known);
        auto* made = new HelpPieceAccessible(browser(), all[size_t(blockIndex)], blockIndex, link);
        // Registering hands the interface to QAccessible, which owns it from here on; dropPieces()
        // deletes it by its id.
        pieces_.insert(key, QAccessible::registerAccessibleInterface(made));
        return made;
    }

  private:
    // The blocks of the text as it is now: those of an older text are gone,
    // with the interfaces made for them.
    const std::vector<HelpBlock>& blocks() const {
        if (generation_ != browser()->generation()) {
            dropPieces();
            blocks_ = helpBlocks(*browser()->document());
            const auto [start, end] = range();
            reading_ = ReadingText(*browser()->document(), start, end);
            generation_ = browser()->generation();
        }
        return blocks_;
    }

    void dropPieces() const {
        // as_const keeps the loop from detaching the hash, which is mutable and so not const even
        // in this method.
        for (const QAccessible::Id id : std::as_const(pieces_))
            QAccessible::deleteAccessibleInterface(id);
        pieces_.clear();
    }

    mutable std::vector<HelpBlock> blocks_;
    mutable ReadingText reading_;
    // Keyed by block and link, with -1 for the block itself: (3, -1) is the fourth block and (3,
    // 0) its first link.
    mutable QHash<QPair<int, int>, QAccessible::Id> pieces_;
    // The browser counts from 0 upwards, so -1 makes the first call of blocks() build the list.
    mutable int generation_ = -1;
};

// The factory below makes every HelpBrowser's interface; while the view is
// being destroyed, its type is a base's and Qt's cache hands out another.
HelpDocumentAccessible* documentOf(HelpBrowser* browser) {
    // The cast gives null when the interface is of another type, and both callers test for that.
    return dynamic_cast<HelpDocumentAccessible*>(QAccessible::queryAccessibleInterface(browser));
}

QAccessibleInterface* HelpPieceAccessible::parent() const {
    HelpDocumentAccessible* document = isValid() ? documentOf(browser_) : nullptr;
    if (!document)
        return nullptr;
    // A link's parent is the block that holds it: link 1 of block 2 answers with the piece (2,
    // -1).
    return link_ < 0 ? static_cast<QAccessibleInterface*>(document)
                     : document->piece(blockIndex_, -1);
}

QAccessibleInterface* HelpPieceAccessible::child(int index) const {
    // Validity is tested before the document is asked: for a stale piece, piece() could drop all
    // the pieces, this one included, while its own method is still running.
    HelpDocumentAccessible* document = isValid() ? documentOf(browser_) : nullptr;
    if (!document || index < 0 || index >= linkCount_)
        return nullptr;
    return document->piece(blockIndex_, index);
}

} // namespace

QAccessibleInterface* helpBrowserAccessible(const QString& className, QObject* object) {
    // Qt asks with the object's class name and then with those of its base classes, so a match
    // means the object is a HelpBrowser or derived from it, and the static_cast holds. Null leaves
    // other classes to other factories.
    if (className == QLatin1String(HelpBrowser::staticMetaObject.className()))
        return new HelpDocumentAccessible(static_cast<HelpBrowser*>(object));
    return nullptr;
}
