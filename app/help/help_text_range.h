// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>

#include <utility>

class QTextEdit;
class ReadingText;

// A part [start, end) of the help's text as assistive tools read it, the
// offsets counted in its text as it is read (ReadingText, a table's rows
// from the right); the caret and the selection are the view's. A line is one
// as drawn, as a reader moving line by line meets it, a table's row one line;
// the other boundaries are Qt's, found in the text alone.
class HelpTextRange : public QAccessibleTextInterface {
  public:
    virtual QTextEdit* browser() const = 0;
    virtual std::pair<int, int> range() const = 0;
    // The part's text as it is read, and where each of its characters is.
    virtual const ReadingText& reading() const = 0;

    int characterCount() const override;
    QString text(int startOffset, int endOffset) const override;

    int cursorPosition() const override;
    void setCursorPosition(int position) override;

    int selectionCount() const override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;

    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    // Brings the start of the part into view; the caret stays where it is.
    void scrollToSubstring(int startIndex, int endIndex) override;

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override;

    QString attributes(int offset, int* startOffset, int* endOffset) const override;

  private:
    // The drawn line that holds `offset`, with the line end that follows it,
    // as offsets within the part.
    std::pair<int, int> drawnLine(int offset) const;
};
