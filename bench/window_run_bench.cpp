// SPDX-License-Identifier: MIT
// A run as the user sees it: from the menu command to the results list's one
// repaint, for each kind from "0" and "1", against the yardstick of a bare
// QTreeWidget of the same size and font, filled with the same rows inside one
// updates-off bracket and repainted once.
#include "morvane/row_list.h"
#include "morvane/sequence.h"
#include "unit1.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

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

QAction* menuItem(morvane::TSequenceKind kind) {
    QAction* const items[] = {window->N4,  window->N21, window->N31,
                              window->N41, window->N51, window->N61};
    return items[kind];
}

void runIntoWindowList(benchmark::State& state) {
    const auto kind = morvane::TSequenceKind(state.range(0));
    PaintCounter painted(window->FLV);
    QAction* item = menuItem(kind);
    for (auto _ : state) {
        const int before = painted.paints;
        item->trigger();
        painted.waitForPaint(before);
    }
    state.SetLabel(std::string(morvane::kindName(kind)) + ", " +
                   std::to_string(window->FLV->topLevelItemCount()) + " rows");
}

void fillBareTreeWidget(benchmark::State& state) {
    const auto kind = morvane::TSequenceKind(state.range(0));
    morvane::RowList rows;
    morvane::RunSequence(kind, "0", "1", rows);
    PaintCounter painted(yardstick);
    for (auto _ : state) {
        const int before = painted.paints;
        yardstick->setUpdatesEnabled(false);
        yardstick->clear();
        QList<QTreeWidgetItem*> items;
        items.reserve(qsizetype(rows.rows().size()));
        for (const auto& row : rows.rows())
            items.append(new QTreeWidgetItem({QString(), QString::fromStdString(row[0]),
                                              QString::fromStdString(row[1]),
                                              QString::fromStdString(row[2])}));
        yardstick->addTopLevelItems(items);
        yardstick->setUpdatesEnabled(true);
        painted.waitForPaint(before);
    }
    state.SetLabel(std::string(morvane::kindName(kind)) + ", " +
                   std::to_string(yardstick->topLevelItemCount()) + " rows");
}

void allKinds(benchmark::internal::Benchmark* benchmark) {
    for (morvane::TSequenceKind kind : morvane::allSequenceKinds)
        benchmark->Arg(kind);
    benchmark->Unit(benchmark::kMicrosecond);
}

BENCHMARK(runIntoWindowList)->Apply(allKinds);
BENCHMARK(fillBareTreeWidget)->Apply(allKinds);

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);

    auto form = std::make_unique<TForm1>();
    window = form.get();
    Form1 = window;
    window->show();

    // The same visible area, font and columns as the results list.
    auto bare = std::make_unique<QTreeWidget>();
    yardstick = bare.get();
    yardstick->setHeaderLabels({QString(), QStringLiteral("היחס"), QStringLiteral("הרצף"),
                                QStringLiteral("נוסחאת החישוב")});
    yardstick->setFont(window->FLV->font());
    yardstick->resize(window->FLV->size());
    yardstick->header()->resizeSection(0, 0);
    yardstick->header()->resizeSection(1, 400);
    yardstick->header()->resizeSection(2, 350);
    yardstick->show();
    for (int settle = 0; settle < 20; ++settle)
        QCoreApplication::processEvents();

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Form1 = nullptr;
    return 0;
}
