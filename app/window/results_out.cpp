// SPDX-License-Identifier: MIT
// The results out of the window: the list's context menu, copy, the CSV, the
// printout and the convergence chart.
#include "chart/convergence_window.h"
#include "common/engine_text.h"
#include "common/failure_box.h"
#include "common/file_write.h"
#include "common/interface_direction.h"
#include "common/named.h"
#include "common/print_job.h"
#include "common/save_dialog.h"
#include "common/suggested_name.h"
#include "help/help_window.h"
#include "morvane/table_text.h"
#include "window/list_printout.h"
#include "window/unit1.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>

// Beyond the two menus: the chart window, opened from the list's context menu
// or by its shortcut anywhere in the window. Nothing of the chart is built
// before the first time.
void TForm1::buildConvergenceChartAction() {
    convergenceChartAction =
        named(new QAction(tr("Convergence chart"), this), "convergenceChartAction");
    convergenceChartAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    convergenceChartAction->setShortcutContext(Qt::WindowShortcut);
    addAction(convergenceChartAction);
    connect(convergenceChartAction, &QAction::triggered, this, &TForm1::openConvergenceChart);
}

void TForm1::openConvergenceChart() {
    auto* chart = findChild<ConvergenceWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!chart) {
        chart = new ConvergenceWindow(this);
        chart->follow(listedRun_);
        connect(this, &TForm1::resultsChanged, chart, [this, chart] { chart->follow(listedRun_); });
    }
    chart->show();
    chart->raise();
    chart->activateWindow();
}

void TForm1::buildListMenu() {
    // Copy and select all are the list's keys: in a start field the same
    // keys are the field's. Saving and printing are the whole list's, from
    // anywhere in the window.
    const auto makeAction = [this](const char* name, const QString& text,
                                   const QList<QKeySequence>& keys,
                                   Qt::ShortcutContext context = Qt::WidgetWithChildrenShortcut) {
        auto* action = named(new QAction(text, FLV), name);
        action->setShortcuts(keys);
        action->setShortcutContext(context);
        FLV->addAction(action);
        return action;
    };
    copyRows =
        makeAction("copyRows", tr("Copy"),
                   {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)});
    // As calculators copy their result: the number alone, for a worksheet.
    copyRatio = makeAction("copyRatio", tr("Copy the ratio"),
                           {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)});
    selectAllRows =
        makeAction("selectAllRows", tr("Select all"), {QKeySequence(Qt::CTRL | Qt::Key_A)});
    saveCsv = makeAction("saveCsv", tr("Save as CSV…"), {QKeySequence(Qt::CTRL | Qt::Key_S)},
                         Qt::WindowShortcut);
    printList = makeAction("printList", tr("Print…"), {QKeySequence(Qt::CTRL | Qt::Key_P)},
                           Qt::WindowShortcut);
    connect(copyRows, &QAction::triggered, this, &TForm1::copySelectedRows);
    connect(copyRatio, &QAction::triggered, this, &TForm1::copyCurrentRatio);
    connect(selectAllRows, &QAction::triggered, FLV, &QTreeView::selectAll);
    connect(saveCsv, &QAction::triggered, this, &TForm1::saveCsvAs);
    connect(printList, &QAction::triggered, this, &TForm1::printListedRows);

    listMenu_ = named(new QMenu(FLV), "listContextMenu");
    // A pop-up is a window of its own: it does not inherit the direction.
    listMenu_->setLayoutDirection(interfaceDirection());
    listMenu_->addActions(
        {copyRows, copyRatio, selectAllRows, saveCsv, printList, convergenceChartAction});
    // The help's key named where the eye finds it; F1 itself is the window's.
    listMenu_->addSeparator();
    showHelpItem = named(new QAction(tr("Help"), listMenu_), "showHelpItem");
    showHelpItem->setShortcut(QKeySequence::HelpContents);
    showHelpItem->setShortcutContext(Qt::WidgetShortcut);
    listMenu_->addAction(showHelpItem);
    connect(showHelpItem, &QAction::triggered, this, [this] { showHelp(this, HelpPart::Top); });

    // Right click and the Menu key; Shift+F10 as on other desktops.
    FLV->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FLV, &QWidget::customContextMenuRequested, this, &TForm1::showListMenu);
    auto* keyboardMenu = new QAction(FLV);
    keyboardMenu->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    keyboardMenu->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    FLV->addAction(keyboardMenu);
    connect(keyboardMenu, &QAction::triggered, this, [this] {
        // The current row's whole width, as the list draws its focus.
        const QModelIndex current = FLV->currentIndex();
        QRect row;
        for (int column = 0; current.isValid() && column < FLV->model()->columnCount(); ++column)
            row |= FLV->visualRect(current.siblingAtColumn(column));
        showListMenu(row.isValid() ? row.center() : FLV->viewport()->rect().center());
    });

    connect(FLV->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TForm1::updateListActions);
    connect(FLV->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TForm1::updateListActions);
    // Rows change only inside the update bracket: once per run or clear.
    connect(FLV, &ResultListView::updatesEnded, this, &TForm1::updateListActions);
    updateListActions();
}

void TForm1::updateListActions() const {
    const bool hasRows = FLV->rowCount() > 0;
    copyRows->setEnabled(hasRows && FLV->selectionModel()->hasSelection());
    const QModelIndex current = FLV->currentIndex();
    copyRatio->setEnabled(current.isValid() && !FLV->row(current.row())[0].isEmpty());
    selectAllRows->setEnabled(hasRows);
    saveCsv->setEnabled(hasRows);
    printList->setEnabled(hasRows);
}

void TForm1::showListMenu(const QPoint& viewportPos) {
    updateListActions();
    listMenu_->popup(FLV->viewport()->mapToGlobal(viewportPos));
}

namespace {

// The list's rows as the table tool writes them.
std::string tableText(const std::vector<ResultListView::Row>& rows, morvane::TableFormat format) {
    std::vector<std::vector<std::string>> cells;
    cells.reserve(rows.size());
    for (const ResultListView::Row& row : rows)
        cells.push_back({toEngineText(row[0]), toEngineText(row[1]), toEngineText(row[2])});
    return morvane::tableText(cells, format);
}

} // namespace

void TForm1::copySelectedRows() const {
    const std::string text =
        tableText(FLV->rows(ResultListView::Rows::Selected), morvane::TableFormat::TabSeparated);
    QGuiApplication::clipboard()->setText(fromEngineText(text));
}

void TForm1::copyCurrentRatio() const {
    if (const QModelIndex current = FLV->currentIndex(); current.isValid())
        QGuiApplication::clipboard()->setText(FLV->row(current.row())[0]);
}

bool TForm1::saveCsvTo(const QString& fileName) {
    const std::string text =
        tableText(FLV->rows(ResultListView::Rows::All), morvane::TableFormat::Csv);
    return reportedSave(this, fileName, writeFile(fileName, QByteArray::fromStdString(text)));
}

void TForm1::saveCsvAs() {
    const QString fileName =
        askSaveFileName(this, tr("Save the results as CSV"), suggestedBaseName(listedRun_),
                        QStringLiteral("CSV"), QStringLiteral("csv"));
    if (!fileName.isEmpty())
        saveCsvTo(fileName);
}

ListPrintout TForm1::listPrintout() const {
    return ListPrintout(listedRun_ ? printoutTitle(*listedRun_) : windowTitle(),
                        FLV->rows(ResultListView::Rows::All), FLV->font());
}

void TForm1::printListedRows() {
    const ListPrintout printout = listPrintout();
    printDocument(this, printout.title(), suggestedBaseName(listedRun_), QPageLayout::Portrait,
                  [&printout](QPainter& painter, QPagedPaintDevice& device) {
                      printout.paint(painter, device);
                  });
}
