// SPDX-License-Identifier: MIT
// The convergence chart window: opening it, following the list, hover texts,
// saving as PNG and SVG and a failed save.
#include "chart/convergence_window.h"
#include "common/file_save.h"
#include "failing_save.h"
#include "modal_steps.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>

using morvane::SeriesEnd;

class TestConvergenceChart : public QObject {
    Q_OBJECT
    ShownWindow window;
    std::unique_ptr<ReportRecorder> reports;

    ConvergenceWindow* chartWindow() const {
        const auto windows = window->findChildren<ConvergenceWindow*>();
        return windows.size() == 1 ? windows.front() : nullptr;
    }
    ConvergenceWindow* openChart() {
        window->convergenceChartAction->trigger();
        ConvergenceWindow* chart = chartWindow();
        if (chart && !QTest::qWaitForWindowExposed(chart))
            return nullptr;
        return chart;
    }
    void run(QAction* item, const QString& first, const QString& second) {
        window->Edit1->setText(first);
        window->Edit2->setText(second);
        item->trigger();
    }

  private slots:
    void init() {
        reports = std::make_unique<ReportRecorder>();
        window = showWindow();
    }
    void cleanup() {
        window.reset();
        reports.reset();
    }

    void opensFromTheListsContextMenu() {
        emit window->FLV->customContextMenuRequested(QPoint(20, 20));
        auto* menu = window->FLV->findChild<QMenu*>(QStringLiteral("listContextMenu"));
        QVERIFY(menu);
        QCOMPARE(menu->layoutDirection(), Qt::RightToLeft);
        QVERIFY(menu->actions().contains(window->convergenceChartAction));
        QCOMPARE(window->convergenceChartAction->text(), QStringLiteral("גרף התכנסות"));
        QCOMPARE(window->convergenceChartAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
        QVERIFY(window->actions().contains(window->convergenceChartAction));
        menu->close();

        QVERIFY(!chartWindow()); // nothing of the chart exists before the first time
        QApplication::setWindowIcon(QPixmap(16, 16));
        ConvergenceWindow* chart = openChart();
        QVERIFY(chart);
        QCOMPARE(chart->windowTitle(), QStringLiteral("גרף התכנסות"));
        QVERIFY(chart->isWindow());
        QCOMPARE(chart->parentWidget(), window.get());
        QVERIFY(!chart->isModal());
        QCOMPARE(chart->layoutDirection(), Qt::RightToLeft);
        QVERIFY(!chart->testAttribute(Qt::WA_QuitOnClose));
        QVERIFY(!chart->windowIcon().isNull());

        // Only one at a time; closing it hides it and leaves the program be.
        QCOMPARE(openChart(), chart);
        QVERIFY(chart->close());
        QVERIFY(!chart->isVisible());
        QVERIFY(window->isVisible());
        QCOMPARE(openChart(), chart);
        QVERIFY(chart->isVisible());
        QApplication::setWindowIcon(QIcon());
    }

    void opensByItsShortcut() {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window->FLV, Qt::Key_G, Qt::ControlModifier);
        QVERIFY(chartWindow());
        QVERIFY(chartWindow()->isVisible());
    }

    void followsRunsAndClear() {
        ConvergenceWindow* chart = openChart();
        QVERIFY(chart);
        const auto data = [chart]() -> const std::optional<ChartData>& {
            return chart->chart()->data();
        };
        QVERIFY(!data());

        run(window->N21, QStringLiteral("0"), QStringLiteral("1"));
        QVERIFY(data());
        QCOMPARE(data()->current, morvane::skRoot2);
        QCOMPARE(data()->first, QStringLiteral("0"));
        QCOMPARE(data()->second, QStringLiteral("1"));
        QCOMPARE(data()->decimalSeparator, window->decimalSeparator());
        QCOMPARE(data()->series.size(), std::size_t(6));
        const std::size_t rows[] = {91, 49, 43, 62, 91, 29};
        for (morvane::TSequenceKind kind : morvane::allSequenceKinds)
            QCOMPARE(data()->series[kind].points.size(), rows[kind]);
        QCOMPARE(int(data()->series[morvane::skRoot2].points.size()),
                 window->FLV->topLevelItemCount());

        // The faint series share the start values of the run.
        run(window->N4, QStringLiteral("7"), QStringLiteral("1"));
        QCOMPARE(data()->current, morvane::skPhi);
        QCOMPARE(data()->first, QStringLiteral("7"));
        QCOMPARE(data()->series[morvane::skRoot4].points.size(), std::size_t(62));

        // A start text that does not convert leaves the list, and the chart.
        run(window->N21, QStringLiteral("x"), QStringLiteral("1"));
        QCOMPARE(reports->texts.size(), 1);
        QCOMPARE(data()->current, morvane::skPhi);
        QCOMPARE(data()->first, QStringLiteral("7"));

        // A failed division ends the series where the list ends.
        run(window->N4, QStringLiteral("-1"), QStringLiteral("1"));
        QCOMPARE(reports->texts.size(), 2);
        const morvane::ConvergenceSeries& failed = data()->series[morvane::skPhi];
        QCOMPARE(failed.end, SeriesEnd::DivisionError);
        QCOMPARE(failed.endK, 3);
        QCOMPARE(failed.points.size(), std::size_t(1));
        QCOMPARE(window->FLV->topLevelItemCount(), 2);

        window->N2->trigger();
        QVERIFY(!data());

        // While hidden it does not follow; it catches up when shown again.
        chart->close();
        run(window->N61, QStringLiteral("0"), QStringLiteral("1"));
        QVERIFY(!data());
        QCOMPARE(openChart(), chart);
        QVERIFY(data());
        QCOMPARE(data()->current, morvane::skRoot6);
    }

    void hoverNamesTheRowRatioAndDecimals() {
        ConvergenceWindow* chart = openChart();
        QVERIFY(chart);
        run(window->N21, QStringLiteral("0"), QStringLiteral("1"));
        const QSizeF size = chart->chart()->size();
        const QPointF row4 = chart->chart()->pointAt(morvane::skRoot2, 4, size);
        const QString text = chart->chart()->toolTipAt(row4 + QPointF(2, -2), size);
        QVERIFY2(text.startsWith(window->N21->text()), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("2.4000000000000000000")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("נכונות: 1")), qPrintable(text));

        // The end of the series: the wrapped term of row 51.
        const QPointF row50 = chart->chart()->pointAt(morvane::skRoot2, 50, size);
        const QPointF pastEnd =
            row50 + QPointF(row50.x() - chart->chart()->pointAt(morvane::skRoot2, 49, size).x(), 0);
        const QString end = chart->chart()->toolTipAt(pastEnd, size);
        QVERIFY2(end.contains(QStringLiteral("51")) && end.contains(QStringLiteral("שלילי")),
                 qPrintable(end));
        QVERIFY(chart->chart()->toolTipAt(QPointF(1, 1), size).isEmpty());
    }

    void savesPngAndSvg() {
        ConvergenceWindow* chart = openChart();
        QVERIFY(chart);
        run(window->N21, QStringLiteral("0"), QStringLiteral("1"));
        QTemporaryDir folder(QDir::currentPath() + QStringLiteral("/chart-XXXXXX"));
        QVERIFY(folder.isValid());

        const QString png = folder.filePath(QStringLiteral("chart.png"));
        QCOMPARE(chart->savePng(png), std::nullopt);
        const QImage image(png);
        QCOMPARE(image.size(), chart->chart()->size());
        // The bold series is drawn in its kind's own colour.
        int seriesPixels = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                seriesPixels += image.pixel(x, y) == qRgb(0x00, 0x72, 0xB2);
        QVERIFY2(seriesPixels > 200, qPrintable(QString::number(seriesPixels)));

        const QString svg = folder.filePath(QStringLiteral("chart.svg"));
        QCOMPARE(chart->saveSvg(svg), std::nullopt);
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY(text.startsWith(QStringLiteral("<?xml")));
        QVERIFY(text.contains(QStringLiteral("<svg")));
        QVERIFY(text.contains(QStringLiteral("<title>גרף התכנסות</title>")));
        QVERIFY(text.contains(QStringLiteral("#0072b2")));
    }

    void copiesTheChartAsAnImage() {
        ConvergenceWindow* chart = openChart();
        QVERIFY(chart);
        run(window->N21, QStringLiteral("0"), QStringLiteral("1"));
        chart->findChild<QPushButton*>(QStringLiteral("copyImage"))->click();
        const QImage copied = QApplication::clipboard()->image();
        QCOMPARE(copied.size(), chart->chart()->size());
        QCOMPARE(copied.convertToFormat(QImage::Format_RGB32), chart->image());
    }

    // A PNG or SVG that cannot be written, before the file was opened or
    // after: the save-failure box names the file and the system's reason,
    // and the file stays as it was.
    void aFailedSaveNamesTheFileAndTheReason_data() {
        failing_save::addColumns();
        for (const char* format : {"PNG", "SVG"})
            failing_save::addRows(QStringLiteral("chart.") + QString(format).toLower(),
                                  failing_save::Rows::All, QString(format) + ", ");
    }
    void aFailedSaveNamesTheFileAndTheReason() {
        QFETCH(QString, target);
        QFETCH(QByteArray, old);
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        const QString format = QString(QTest::currentDataTag()).section(',', 0, 0);
        const FailingSave save(target, old, fault, reason);
        if (!save.ready())
            QSKIP("no full device here (the ctest convergence_chart_full_device brings one)");
        ConvergenceWindow* chart = openChart();
        QVERIFY(chart);
        run(window->N21, QStringLiteral("0"), QStringLiteral("1"));
        QString shown;
        ModalSteps steps({FailingSave::boxStep(shown)});
        {
            const auto inForce = save.fault();
            QVERIFY(!chart->saveTo(save.path(), format));
        }
        QCOMPARE(steps.done(), size_t(1));
        save.verify(shown);
    }

    // An image that does not encode is a failed save too: nothing written.
    void anImageThatDoesNotEncode() {
        QTemporaryDir folder(QDir::currentPath() + QStringLiteral("/chart-XXXXXX"));
        const QString path = folder.filePath(QStringLiteral("chart.png"));
        const std::optional<QString> failure = writeImage(path, QImage(), "PNG");
        QVERIFY(failure && !failure->isEmpty());
        QVERIFY(!QFileInfo::exists(path));
    }
};

QTEST_MAIN(TestConvergenceChart)
#include "convergence_chart_test.moc"
