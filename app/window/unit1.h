// SPDX-License-Identifier: MIT
#pragma once

#include "morvane/sequence.h"
#include "list/result_list_view.h"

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
    // as CSV…; further items go after these (addAction on this menu).
    QMenu* listContextMenu() const { return listMenu_; }
    QAction* copyRows;      // Ctrl+C, Ctrl+Insert: the selected rows as the table tool prints them
    QAction* selectAllRows; // Ctrl+A
    QAction* saveCsv;       // the whole list as the table tool's CSV

    // The file name offered for the CSV of the rows shown: the kind and the
    // start values of the run that made them.
    QString suggestedCsvName() const;
    // Writes the rows shown to fileName as the table tool's CSV; a failure is
    // reported to the user and leaves no partial file.
    bool saveCsvTo(const QString& fileName);

    // The decimal separator of the ratio texts: the environment's, as the
    // table tool takes it.
    char32_t decimalSeparator() const { return decimalSeparator_; }

    // Opens the convergence chart; Ctrl+G on the window.
    QAction* convergenceChartAction;

    // The run whose rows the list shows: none at start and after a clear. A
    // run that failed on a start text leaves the list, and this, as they were.
    struct ListedRun {
        morvane::TSequenceKind kind;
        QString first;
        QString second;
        char32_t decimalSeparator;
    };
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
    void buildConvergenceChartAction();
    void buildListMenu();
    void placeFrameOnFirstRestore();
    void updateListActions();
    void showListMenu(const QPoint& viewportPos);
    void copySelectedRows();
    void saveCsvAs();

    std::optional<ListedRun> listedRun_;
    bool frameToPlace_ = false;
    QSize shownSize_;
    QMenu* listMenu_ = nullptr;

    char32_t decimalSeparator_ = U'.';
};

extern TForm1* Form1;
