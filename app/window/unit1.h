// SPDX-License-Identifier: MIT
// The main window, TForm1. Its controls and handlers keep the names of the
// window's design, which read oddly out of it:
//   Form1            the one main window (global), set at start-up.
//   Panel3           the client area under the menu bar: top bar, list, bottom bar.
//   Panel4           the top bar: Label1 "התחל רצף:", then Edit2, then Edit1,
//                    read from the right; Edit1 holds the first start value.
//   Panel1           the bottom bar: the rights notice; SpeedButton1-6 stand
//                    in it hidden, each sharing its handler with a menu item.
//   FLV              the results list (ResultListView).
//   MainMenu1        the menu bar; N1 "פעולות" with N2 "נקה תוצאות";
//                    N3 "מצע איברים" with N21, N31, N41, N51, N61 and N4 (phi).
//   SpeedButtonNClick  the run handlers; N does not follow the roots
//                    (window/run_commands says which runs which).
//   Edit2KeyPress    the character filter of both start fields.
//   FormShow         the geometry applied as the window is first shown.
//   N2Click          clears the list.
//   AV               the engine's term store, filled by each run.
#pragma once

#include "common/listed_run.h"
#include "list/result_list_view.h"
#include "morvane/sequence.h"
#include "window/list_printout.h"

#include <QMainWindow>
#include <QString>

#include <optional>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QToolButton;

// The main window: the start fields and label in the top bar, the results
// list, the bottom bar with its rights notice and hidden buttons, and the two
// menus whose items run the sequences and clear the list.
class TForm1 : public QMainWindow {
    Q_OBJECT
  public:
    explicit TForm1(QWidget* parent = nullptr);

    QFrame* Panel3;
    ResultListView* FLV;
    QFrame* Panel4;
    QLabel* Panel1;
    QToolButton* SpeedButton1;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLabel* Label1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton4;
    QToolButton* SpeedButton5;
    QToolButton* SpeedButton6;
    QMenuBar* MainMenu1;
    QMenu* N1;
    QAction* N2;
    QMenu* N3;
    QAction* N21;
    QAction* N31;
    QAction* N41;
    QAction* N51;
    QAction* N61;
    QAction* N4;

    // The results list's context menu, right to left: copy, select all, save
    // as CSV…, print…, then the chart.
    QMenu* listContextMenu() const { return listMenu_; }
    QAction* copyRows;      // Ctrl+C, Ctrl+Insert: the selected rows as the table tool prints them
    QAction* selectAllRows; // Ctrl+A
    QAction* saveCsv;       // Ctrl+S: the whole list as the table tool's CSV
    QAction* printList;     // Ctrl+P: the whole list through the print dialog
    QAction* copyRatio;     // Ctrl+Shift+C: the current row's ratio text alone
    QAction* showHelpItem;  // F1, named where the eye finds it
    // Ctrl+Q, from this window, the chart or the help: closes them all.
    QAction* quitProgram;

    // Writes the rows shown to fileName as the table tool's CSV; a failure is
    // reported to the user and leaves the file as it was.
    bool saveCsvTo(const QString& fileName);
    // The rows shown, laid out for paper under the run's title.
    ListPrintout listPrintout() const;

    // The decimal separator of the ratio texts: the environment's, as the
    // table tool takes it.
    char32_t decimalSeparator() const { return decimalSeparator_; }

    // Opens the convergence chart; Ctrl+G on the window.
    QAction* convergenceChartAction;

    // The run whose rows the list shows: none at start and after a clear. A
    // run that failed on a start text leaves the list, and this, as they were.
    const std::optional<ListedRun>& listedRun() const { return listedRun_; }

  signals:
    // After every run that reached the list, and after every clear.
    void resultsChanged();

  public slots:
    void SpeedButton1Click(QObject* sender);
    void Edit2KeyPress(QObject* sender, QChar& key);
    void SpeedButton2Click(QObject* sender);
    void SpeedButton3Click(QObject* sender);
    void SpeedButton4Click(QObject* sender);
    void SpeedButton5Click(QObject* sender);
    void FormShow(QObject* sender);
    void SpeedButton6Click(QObject* sender);
    void N2Click(QObject* sender);

  protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    using Handler = void (TForm1::*)(QObject*);

    void buildTopBar();
    void buildBottomBar();
    void buildMenu();
    void bind(QAction* item, Handler handler);
    void bind(QToolButton* button, Handler handler);
    void runSequence(morvane::TSequenceKind kind);
    void readDecimalSeparator();
    void placeFrameOnFirstRestore();

    // The window's keys beyond its menus' items (window/window_keys.cpp).
    void buildMenuKey();
    void buildQuitKey();

    // The results out of the window (window/results_out.cpp): the list's
    // context menu, copy, CSV, the printout and the chart.
    void buildConvergenceChartAction();
    void openConvergenceChart();
    void buildListMenu();
    void updateListActions() const;
    void showListMenu(const QPoint& viewportPos);
    void copySelectedRows() const;
    void copyCurrentRatio() const;
    void saveCsvAs();
    void printListedRows();

    std::optional<ListedRun> listedRun_;
    bool frameToPlace_ = false;
    QSize shownSize_;
    QMenu* listMenu_ = nullptr;

    char32_t decimalSeparator_ = U'.';
};

extern TForm1* Form1;
