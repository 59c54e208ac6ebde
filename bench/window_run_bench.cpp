// SPDX-License-Identifier: MIT
// A run as the user sees it, from the menu command to the results list's one
// repaint, against a yardstick: a bare QTreeWidget with the list's own view
// flags, theme, font, direction, size and column widths, filled with the same rows
// (RunSequence into the engine's RowList, then converted) in one batch inside
// one updates-off bracket and repainted once. Then the growth: N synthetic
// rows through the real list's run interface, against the same bare list
// batch-filled with them.
//
// The *Paired benchmarks alternate the two contenders in short blocks in one
// process (bench/paired.h); instructionCount runs the functions named *Once,
// which bench/window_instructions.sh counts with callgrind.
#include "paired.h"

#include "morvane/row_list.h"
#include "morvane/sequence.h"
#include "shell/theme_registry.h"
#include "window/run_commands.h"
#include "window/unit1.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using morvane::bench::Clock;
using morvane::bench::pairedRounds;
using morvane::bench::reportPaired;

// Counts the paint events of a list's viewport.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QAbstractItemView* view) { view->viewport()->installEventFilter(this); }
    int paints = 0;

    // Lets Qt handle events until the viewport has painted again.
    void waitForPaint(int before) const {
        while (paints == before)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

TForm1* window = nullptr;
QTreeWidget* yardstick = nullptr;
PaintCounter* windowPaints = nullptr;
PaintCounter* yardstickPaints = nullptr;

QAction* menuItem(morvane::TSequenceKind kind) {
    return window->*runCommand(kind).item;
}

// The real list: the menu command, then the event loop until its repaint.
void windowRun(morvane::TSequenceKind kind) {
    const int before = windowPaints->paints;
    menuItem(kind)->trigger();
    windowPaints->waitForPaint(before);
}

// Fills the bare list with the rows in one batch inside one updates-off
// bracket, then lets the event loop run until its repaint.
void fillYardstick(const std::vector<morvane::RowList::Row>& rows) {
    const int before = yardstickPaints->paints;
    yardstick->setUpdatesEnabled(false);
    yardstick->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(qsizetype(rows.size()));
    for (const auto& row : rows) {
        QStringList cells{QString()};
        for (const std::string& cell : row)
            cells.append(QString::fromUtf8(cell.data(), qsizetype(cell.size())));
        items.append(new QTreeWidgetItem(cells));
    }
    yardstick->addTopLevelItems(items);
    yardstick->setUpdatesEnabled(true);
    yardstickPaints->waitForPaint(before);
}

// The yardstick of a run: the engine's run into a RowList, then the rows
// into the bare list.
void yardstickRun(morvane::TSequenceKind kind) {
    morvane::RowList rows;
    morvane::RunSequence(kind, "0", "1", rows);
    fillYardstick(rows.rows());
}

// What callgrind counts (--toggle-collect): only these calls, not the
// unmeasured first ones, which go to windowRun and yardstickRun directly.
[[gnu::noinline]] void windowRunOnce(morvane::TSequenceKind kind) {
    windowRun(kind);
    benchmark::ClobberMemory(); // a call, not a jump: callgrind sees it return
}

[[gnu::noinline]] void yardstickRunOnce(morvane::TSequenceKind kind) {
    yardstickRun(kind);
    benchmark::ClobberMemory(); // a call, not a jump: callgrind sees it return
}

// N synthetic rows: the rows of the six runs from "0" and "1", repeated.
std::vector<morvane::RowList::Row> syntheticRows(int count) {
    std::vector<morvane::RowList::Row> all;
    for (morvane::TSequenceKind kind : morvane::allSequenceKinds) {
        morvane::RowList rows;
        morvane::RunSequence(kind, "0", "1", rows);
        all.insert(all.end(), rows.rows().begin(), rows.rows().end());
    }
    std::vector<morvane::RowList::Row> synthetic;
    synthetic.reserve(std::size_t(count));
    for (int row = 0; row < count; ++row)
        synthetic.push_back(all[std::size_t(row) % all.size()]);
    return synthetic;
}

// The rows through the real list as a run gives them: one bracket around a
// clear and the rows cell by cell, then the width nudge, then the repaint.
void windowRows(const std::vector<morvane::RowList::Row>& rows) {
    const int before = windowPaints->paints;
    morvane::ResultList& list = window->FLV->items();
    list.beginUpdate();
    list.clear();
    for (const auto& row : rows) {
        const int item = list.addRow();
        for (const std::string& cell : row)
            list.addCell(item, cell);
    }
    list.endUpdate();
    list.setWidth(list.width() - 1);
    windowPaints->waitForPaint(before);
}

[[gnu::noinline]] void windowRowsOnce(const std::vector<morvane::RowList::Row>& rows) {
    windowRows(rows);
    benchmark::ClobberMemory(); // a call, not a jump: callgrind sees it return
}

[[gnu::noinline]] void yardstickRowsOnce(const std::vector<morvane::RowList::Row>& rows) {
    fillYardstick(rows);
    benchmark::ClobberMemory(); // a call, not a jump: callgrind sees it return
}

constexpr int rounds = 101;
constexpr auto kindCount = std::int64_t(morvane::allSequenceKinds.size());

// Per kind (0 to kindCount - 1: a block is four runs of the kind), or all
// the kinds in each block (kindCount): yardstick and real list alternately. With one run a block,
// the per-round ratios split in two by which contender ran first in the
// round, so a block holds several runs.
void runPaired(benchmark::State& state) {
    std::vector<morvane::TSequenceKind> kinds;
    if (state.range(0) < kindCount)
        kinds.assign(4, morvane::TSequenceKind(state.range(0)));
    else
        kinds.assign(std::begin(morvane::allSequenceKinds), std::end(morvane::allSequenceKinds));
    for (auto _ : state) {
        const auto yardstickBlock = [&] {
            for (auto kind : kinds)
                yardstickRun(kind);
        };
        const auto windowBlock = [&] {
            for (auto kind : kinds)
                windowRun(kind);
        };
        const std::vector<std::function<void()>> contenders = {yardstickBlock, windowBlock};
        reportPaired(state, pairedRounds(contenders, rounds), {"yardstick", "list"},
                     double(kinds.size()), true);
        reportPaired(state, pairedRounds(contenders, rounds, Clock::ThreadCpu),
                     {"yardstick", "list"}, double(kinds.size()), true, "cpu_");
    }
    state.SetLabel(state.range(0) < kindCount
                       ? std::string(morvane::kindName(kinds[0])) + ", per run"
                       : std::string("all six kinds, per run"));
}

// N synthetic rows a block: bare list batch-filled and real list alternately.
void rowsPaired(benchmark::State& state) {
    const auto rows = syntheticRows(int(state.range(0)));
    for (auto _ : state) {
        const std::vector<std::function<void()>> contenders = {[&] { fillYardstick(rows); },
                                                               [&] { windowRows(rows); }};
        const int growthRounds = state.range(0) > 1600 ? 21 : 51;
        reportPaired(state, pairedRounds(contenders, growthRounds), {"yardstick", "list"}, 1, true);
        reportPaired(state, pairedRounds(contenders, growthRounds, Clock::ThreadCpu),
                     {"yardstick", "list"}, 1, true, "cpu_");
    }
    state.SetLabel(std::to_string(window->FLV->rowCount()) + " rows");
}

// What bench/window_instructions.sh counts: contender 0 (the yardstick) or
// 1 (the real list); runs of all six kinds (argument 0) or one kind
// (1 + kind), or N synthetic rows (N >= 100). Each once unmeasured first,
// then three times.
void instructionCount(benchmark::State& state) {
    const bool real = state.range(0) == 1;
    const auto what = state.range(1);
    int calls = 0;
    for (auto _ : state) {
        if (what >= 100) {
            const auto rows = syntheticRows(int(what));
            for (int pass = 0; pass < 4; ++pass) {
                if (pass == 0) // unmeasured: not through the *Once functions
                    fillYardstick(rows), windowRows(rows);
                else if (real)
                    windowRowsOnce(rows);
                else
                    yardstickRowsOnce(rows);
                calls += pass > 0;
            }
            continue;
        }
        std::vector<morvane::TSequenceKind> kinds;
        if (what == 0)
            kinds.assign(std::begin(morvane::allSequenceKinds),
                         std::end(morvane::allSequenceKinds));
        else
            kinds.push_back(morvane::TSequenceKind(what - 1));
        for (int pass = 0; pass < 4; ++pass) {
            for (auto kind : kinds) {
                if (pass == 0) { // unmeasured: not through the *Once functions
                    yardstickRun(kind);
                    windowRun(kind);
                    continue;
                }
                real ? windowRunOnce(kind) : yardstickRunOnce(kind);
                ++calls;
            }
        }
    }
    state.counters["calls"] = calls;
}

} // namespace

BENCHMARK(runPaired)->DenseRange(0, kindCount)->Iterations(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(rowsPaired)
    ->Arg(100)
    ->Arg(400)
    ->Arg(1600)
    ->Arg(6400)
    ->Iterations(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(instructionCount)
    ->ArgsProduct({{0, 1}, {0, 1, 2, 3, 4, 5, 6, 100, 400, 1600, 6400}})
    ->Iterations(1);

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);

    auto form = std::make_unique<TForm1>();
    window = form.get();
    Form1 = window;
    window->show();

    // Both in the window's theme, as the program shows them.
    ThemeRegistry themes;
    if (!trySetTheme(themes, QStringLiteral("Aqua Graphite"), false))
        return 1;
    themes.applyActive(window);

    // The yardstick takes every view flag, the font, the direction and the
    // size from the real list, and after a first run its column widths. It
    // stands where the theme's rules for the list reach it too.
    ResultListView* list = window->FLV;
    QWidget host;
    host.setObjectName(QStringLiteral("Form1"));
    host.setLayoutDirection(window->layoutDirection());
    host.setFont(window->font());
    auto* panel = new QFrame(&host);
    panel->setObjectName(QStringLiteral("Panel3"));
    yardstick = new QTreeWidget(panel);
    yardstick->setFont(list->font());
    yardstick->setColumnCount(list->header()->count());
    QStringList captions;
    for (int column = 0; column < list->header()->count(); ++column)
        captions.append(list->model()->headerData(column, Qt::Horizontal).toString());
    yardstick->setHeaderLabels(captions);
    yardstick->setUniformRowHeights(list->uniformRowHeights());
    yardstick->setRootIsDecorated(list->rootIsDecorated());
    yardstick->setItemsExpandable(list->itemsExpandable());
    yardstick->setAllColumnsShowFocus(list->allColumnsShowFocus());
    yardstick->setSelectionMode(list->selectionMode());
    yardstick->setSelectionBehavior(list->selectionBehavior());
    yardstick->setEditTriggers(list->editTriggers());
    QHeaderView* columns = yardstick->header();
    columns->setStretchLastSection(list->header()->stretchLastSection());
    columns->setMinimumSectionSize(list->header()->minimumSectionSize());
    columns->setDefaultAlignment(list->header()->defaultAlignment());
    for (int visual = 0; visual < list->header()->count(); ++visual)
        columns->moveSection(columns->visualIndex(list->header()->logicalIndex(visual)), visual);
    host.setStyleSheet(themes.active()->styleSheet);

    windowPaints = new PaintCounter(list);
    yardstickPaints = new PaintCounter(yardstick);
    windowRun(morvane::skPhi);
    host.resize(window->size());
    panel->setGeometry(window->Panel3->geometry());
    yardstick->setGeometry(list->geometry());
    for (int column = 0; column < list->header()->count(); ++column)
        columns->resizeSection(column, list->header()->sectionSize(column));
    host.show();
    yardstickRun(morvane::skPhi);
    for (int settle = 0; settle < 20; ++settle)
        QCoreApplication::processEvents();

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete windowPaints;
    delete yardstickPaints;
    yardstick = nullptr;
    Form1 = nullptr;
    return 0;
}
