// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QTextBrowser>

// The help's text view. To a screen reader it is a document, unnamed in
// its dialog "עזרה", whose text is the whole help and whose children are its
// blocks in reading order: the section titles as headings, the list items as
// list items, the paragraphs and the tables' cells (right to left) as
// paragraphs, each with the links it holds as links whose press follows the
// link (help_browser_accessible.h). Line by line the text reads as drawn, a
// table's row one line whose cells are read from the right. Tab and
// Shift+Tab move between the links, which take the focus as they are
// reached; Enter, a click and a screen reader's press follow a link alike:
// the view and the caret move to its target.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
  public:
    explicit HelpBrowser(QWidget* parent);
    ~HelpBrowser() override;

    // Moves the view and the caret to the anchor an in-document link names
    // ("#kinds").
    void followLink(const QUrl& link);

    // Grows each time the text changes: what assistive tools were told of the
    // blocks before holds no more.
    int generation() const { return generation_; }

  protected:
    bool focusNextPrevChild(bool next) override;
    // Up and Down move the caret a line, whatever the line's direction.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void tellFocus();

    int generation_ = 0;
    QAccessible::Id toldFocus_ = 0; // the link last told to have the focus, or the view
};
