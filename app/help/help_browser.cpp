// SPDX-License-Identifier: MIT
#include "help/help_browser.h"
#include "help/help_browser_accessible.h"

#include <QAccessible>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// The position of the anchor `name` in `document`, or -1.
int anchorPosition(const QTextDocument* document, const QString& name) {
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(name))
                return it.fragment().position();
    return -1;
}

} // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    static const bool accessibleFactory =
        (QAccessible::installFactory(helpBrowserAccessible), true);
    Q_UNUSED(accessibleFactory);
    // Every link is followed here, the mouse's, Enter's and a screen reader's.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HelpBrowser::followLink);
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
    const int at = anchorPosition(document(), link.fragment());
    if (at < 0)
        return;
    QTextCursor cursor = textCursor();
    cursor.setPosition(at);
    setTextCursor(cursor);
    scrollToAnchor(link.fragment());
}

// Tab and Shift+Tab select the next or the previous link, or leave the view
// past the last or the first; selecting a link moves no caret, so it sends no
// signal either.
bool HelpBrowser::focusNextPrevChild(bool next) {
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
    if (id == toldFocus_ || (!toldFocus_ && focused == document))
        return;
    toldFocus_ = id;
    QAccessibleEvent focus(focused, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}
