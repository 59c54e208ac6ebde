// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

class QTextBrowser;

// Where F1 opens the help: at its top (from the main window), or at the
// chart window's part.
enum class HelpPart { Top, Chart };

// The help: a Hebrew, right-to-left window of its own, non-modal (a dialog
// to the window manager and to a screen reader), one for the program's main
// window, in the program's icon, sized to fit its screen.
// Closing it hides it; F1 opens it again at the part asked for.
class HelpWindow : public QDialog {
    Q_OBJECT
  public:
    explicit HelpWindow(QWidget* owner);

    QTextBrowser* browser() const { return browser_; }

    // The width, in pixels, of the text's widest line, the kinds' table
    // with no cell broken.
    int widestLine() const;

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
