// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QTextBrowser;

// Where F1 opens the help: where the reader left it (the top the first
// time), or at the chart window's part.
enum class HelpPart { WhereLeft, Chart };

// The help: a Hebrew, right-to-left window of its own, non-modal, one for the
// program's main window, in the program's icon, sized to fit its screen.
// Closing it hides it, keeping the place the reader had reached.
class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    explicit HelpWindow(QWidget* owner);

    QTextBrowser* browser() const { return browser_; }

  private:
    void fitToScreen();

    QTextBrowser* browser_;
};

// Opens the help of the main window that `from` belongs to, or shows and
// raises it when it exists, at `part`.
HelpWindow* showHelp(QWidget* from, HelpPart part);

// F1 anywhere in `window`, or in a menu open from it, opens the help at
// `part`.
void addHelpKey(QWidget* window, HelpPart part);
