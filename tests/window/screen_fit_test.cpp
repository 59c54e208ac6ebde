// SPDX-License-Identifier: MIT
// The program's windows on a 1280 x 800 screen at the scale the test runs
// with (ctest screen_fit at 1x, screen_fit_1_5x and screen_fit_2x): each opens
// inside the screen's available area; the declared size stands where it
// fits; cut cells still elide with "…" and keep their tooltip, which reads
// at 12 points.
#include "chart/convergence_window.h"
#include "common/screen_fit.h"
#include "help/help_window.h"
#include "list/number_cell_delegate.h"
#include "list_columns.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

class TestScreenFit : public QObject {
    Q_OBJECT
    ShownWindow window;

    static QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    static qreal scale() { return QGuiApplication::primaryScreen()->devicePixelRatio(); }
    static QString geometryText(const QWidget& widget) {
        const QRect frame = widget.frameGeometry();
        return QStringLiteral("%1x%2 at %3,%4 on %5x%6")
            .arg(frame.width())
            .arg(frame.height())
            .arg(frame.x())
            .arg(frame.y())
            .arg(available().width())
            .arg(available().height());
    }
    // MORVANE_KEEP_SCREENSHOTS=FOLDER keeps the dialog as shown.
    static void keepScreenshot(QWidget& widget, const QString& name) {
        if (!qEnvironmentVariableIsSet("MORVANE_KEEP_SCREENSHOTS"))
            return;
        widget.grab().save(QStringLiteral("%1/%2-%3x.png")
                               .arg(qEnvironmentVariable("MORVANE_KEEP_SCREENSHOTS"),
                                    QString(name).replace(u' ', u'-'))
                               .arg(scale()));
    }
    // The dialog's own buttons (OK, Cancel, ...) that are not wholly
    // inside it, named.
    static QString buttonsCut(QWidget& dialog) {
        QString cut;
        dialog.layout()->activate();
        auto* box = dialog.findChild<QDialogButtonBox*>();
        for (QAbstractButton* button : box ? box->buttons() : QList<QAbstractButton*>())
            if (button->isVisibleTo(&dialog) &&
                !dialog.rect().contains(QRect(button->mapTo(&dialog, QPoint()), button->size())))
                cut += button->text() + u' ';
        return cut;
    }
    static QWidget* tooltipLabel() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->inherits("QTipLabel") && widget->isVisible())
                return widget;
        return nullptr;
    }

  private slots:
    void initTestCase() {
        keepWindowsOnScreen(*qApp);
        // The screen's size in pixels, 1280 x 800 unless the test is told.
        const QString asked = qEnvironmentVariable("MORVANE_SCREEN", QStringLiteral("1280x800"));
        const QSize pixels(asked.section(u'x', 0, 0).toInt(), asked.section(u'x', 1, 1).toInt());
        QCOMPARE(QGuiApplication::primaryScreen()->size() * scale(), pixels);
    }
    void init() { window = showWindow(); }
    void cleanup() { window.reset(); }

    // The main window opens maximized; it restores to the declared client
    // area (1115 x 761 below the menu bar, 150 wider on show) where that
    // fits, else, in the direction it does not fit, to nine tenths of the
    // screen: the width that fits stands where only the height does not.
    void mainWindowRestoresInsideTheScreen() {
        auto fresh = std::make_unique<TForm1>();
        const int declaredHeight = 761 + fresh->menuBar()->sizeHint().height();
        fresh->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(fresh.get()));
        const QRect restored = fresh->normalGeometry();
        QVERIFY2(available().contains(restored),
                 qPrintable(QStringLiteral("%1x%2").arg(restored.width()).arg(restored.height())));
        const QSize declared(1115 + 150, declaredHeight);
        const QSize room = available().size();
        const auto check = [](int restored, int declared, int room) {
            if (declared <= room)
                QCOMPARE(restored, declared);
            else
                QVERIFY2(restored <= room * 9 / 10 && restored >= room * 85 / 100,
                         qPrintable(QStringLiteral("%1 in %2").arg(restored).arg(room)));
        };
        check(restored.width(), declared.width(), room.width());
        check(restored.height(), declared.height(), room.height());
    }

    // After a run of each kind, maximized and restored, the list shows every
    // ratio whole and in sight, and cuts no text while a column has room.
    void everyRatioWhole_data() {
        QTest::addColumn<QString>("item");
        for (const char* item : {"N21", "N31", "N41", "N51", "N61", "N4"})
            QTest::newRow(item) << QString::fromLatin1(item);
    }
    void everyRatioWhole() {
        QFETCH(QString, item);
        auto fresh = std::make_unique<TForm1>();
        fresh->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(fresh.get()));
        fresh->findChild<QAction*>(item)->trigger();
        for (const bool maximized : {true, false}) {
            if (!maximized) {
                fresh->showNormal();
                QTRY_COMPARE(fresh->size(), fresh->normalGeometry().size());
            }
            QTRY_COMPARE(
                list_columns::cutWithRoomToSpare(*fresh->FLV, fresh->FLV->width() >= 1115
                                                                  ? list_columns::Widths::Declared
                                                                  : list_columns::Widths::Shared),
                QString());
            QTRY_VERIFY(!fresh->FLV->horizontalScrollBar()->isVisible());
            keepScreenshot(*fresh, item + (maximized ? QStringLiteral("-maximized") : QString()));
        }
    }

    // The chart opens at its natural size where it fits, else at the room
    // the screen has; a window of its owner, which it stays above.
    void chartOpensInsideTheScreen() {
        window->convergenceChartAction->trigger();
        auto* chart = window->findChild<ConvergenceWindow*>();
        QVERIFY(chart);
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        QVERIFY2(available().contains(chart->frameGeometry()), qPrintable(geometryText(*chart)));
        QCOMPARE(chart->windowType(), Qt::Dialog);
        QCOMPARE(chart->windowHandle()->transientParent(), window->windowHandle());
        QVERIFY(chart->windowFlags() & Qt::WindowMaximizeButtonHint);
        if (scale() == 1)
            QCOMPARE(chart->size(), chart->sizeHint());
        else
            QVERIFY(chart->width() < chart->sizeHint().width());
    }

    void boxesAndDialogsFit_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("error box") << "error box";
        QTest::newRow("file dialog") << "file dialog";
        QTest::newRow("print dialog") << "print dialog";
        QTest::newRow("print dialog, options shown") << "print dialog expanded";
        QTest::newRow("printer properties") << "printer properties";
    }
    void boxesAndDialogsFit() {
        QFETCH(QString, kind);
        std::unique_ptr<QWidget> shown;
        if (kind == QLatin1String("error box")) {
            shown = makeErrorBox(window.get(), QStringLiteral("Morvane"),
                                 QStringLiteral("''%1'' is not a valid integer value.")
                                     .arg(QString(5000, QLatin1Char('7'))));
        } else if (kind.startsWith(QLatin1String("print"))) {
            QPrinter printer(QPrinter::HighResolution);
            QPrintDialog dialog(&printer, window.get());
            dialog.setOptions(QAbstractPrintDialog::PrintToFile |
                              QAbstractPrintDialog::PrintShowPageSize);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            if (kind == QLatin1String("print dialog expanded")) {
                // The options' button: the one of the reset role.
                auto* buttons = dialog.findChild<QDialogButtonBox*>();
                QVERIFY(buttons);
                for (QAbstractButton* button : buttons->buttons())
                    if (buttons->buttonRole(button) == QDialogButtonBox::ResetRole)
                        button->click();
                QTRY_VERIFY(available().contains(dialog.frameGeometry()));
            }
            QWidget* checked = &dialog;
            QString properties;
            if (kind == QLatin1String("printer properties")) {
                // A modal dialog of its own: looked at from the loop it runs.
                QTimer::singleShot(0, &dialog, [&properties] {
                    QTRY_VERIFY(QApplication::activeModalWidget() &&
                                QApplication::activeModalWidget()->isVisible());
                    QWidget* modal = QApplication::activeModalWidget();
                    if (!QTest::qWaitForWindowExposed(modal))
                        properties = QStringLiteral("not exposed");
                    keepScreenshot(*modal, "printer-properties");
                    if (!available().contains(modal->frameGeometry()))
                        properties = geometryText(*modal);
                    // Its buttons in sight, not scrolled away with the rest.
                    else if (const QString cut = buttonsCut(*modal); !cut.isEmpty())
                        properties = cut;
                    modal->close();
                });
                dialog.findChild<QPushButton*>(QStringLiteral("properties"))->click();
                // Qt's printer-properties dialog is 538 pixels high at its
                // least, above the 533 and 400 left at 1.5 and 2 times.
                QVERIFY2(properties.isEmpty(), qPrintable(properties));
            }
            keepScreenshot(*checked, kind);
            QVERIFY2(available().contains(checked->frameGeometry()),
                     qPrintable(geometryText(*checked)));
            QTRY_COMPARE(buttonsCut(*checked), QString());
            return;
        } else {
            auto dialog = std::make_unique<QFileDialog>(window.get(), QStringLiteral("שמירה"));
            dialog->setOption(QFileDialog::DontUseNativeDialog);
            dialog->setAcceptMode(QFileDialog::AcceptSave);
            shown = std::move(dialog);
        }
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        QVERIFY2(available().contains(shown->frameGeometry()), qPrintable(geometryText(*shown)));
    }

    // A window sized and placed before it is shown, inside the screen, is
    // shown there: nothing moves or resizes it once it is up (the help sizes
    // itself as it is made, the chart opens at the room it has).
    void windowsSizedBeforeShownStay_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("dialog") << "dialog";
        QTest::newRow("help") << "help";
        QTest::newRow("chart") << "chart";
    }
    void windowsSizedBeforeShownStay() {
        QFETCH(QString, kind);
        std::unique_ptr<QDialog> own;
        QWidget* shown = nullptr;
        if (kind == QLatin1String("help")) {
            shown = showHelp(window.get(), HelpPart::Top);
        } else if (kind == QLatin1String("chart")) {
            window->convergenceChartAction->trigger();
            shown = window->findChild<ConvergenceWindow*>();
        } else {
            own = std::make_unique<QDialog>(window.get());
            auto* layout = new QVBoxLayout(own.get());
            layout->addWidget(new QLabel(QStringLiteral("מדפסת")));
            layout->addWidget(new QDialogButtonBox(QDialogButtonBox::Ok));
            own->setGeometry(
                QRect(available().topLeft() + QPoint(20, 30), available().size() * 3 / 4));
            own->show();
            shown = own.get();
        }
        QVERIFY(shown);
        const QRect asked = shown->geometry();
        QVERIFY2(available().contains(shown->frameGeometry()), qPrintable(geometryText(*shown)));
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        // What the screen keeper does once the window is up runs from the
        // event loop: let it.
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
        QCOMPARE(shown->geometry(), asked);
    }

    // A dialog larger at its least than the screen (Qt's printer properties
    // at 2 times, its print dialog with the options open on a small screen)
    // scrolls what it holds, its buttons in sight below; when the part that
    // grew it is hidden again and the dialog shrunk by that part's height,
    // as Qt's print dialog closes its options, it takes back the height of
    // what is left.
    void tallDialogScrollsAboveItsButtons() {
        QDialog dialog(window.get());
        auto* layout = new QVBoxLayout(&dialog);
        auto* top = new QLabel(QStringLiteral("מדפסת"));
        top->setMinimumHeight(120);
        auto* tall = new QWidget;
        tall->setMinimumSize(300, 1000);
        tall->hide();
        layout->addWidget(top);
        layout->addWidget(tall);
        layout->addWidget(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!dialog.findChild<QScrollArea*>());
        const int shortHeight = dialog.height();

        tall->show();
        QTRY_VERIFY(dialog.findChild<QScrollArea*>());
        QTRY_VERIFY2(available().contains(dialog.frameGeometry()),
                     qPrintable(geometryText(dialog)));
        QCOMPARE(buttonsCut(dialog), QString());
        // The vertical bar stands beside what it scrolls, not over its edge,
        // and no horizontal one is needed.
        auto* scroll = dialog.findChild<QScrollArea*>();
        QTRY_VERIFY(scroll->verticalScrollBar()->isVisible());
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        QVERIFY2(scroll->widget()->minimumSizeHint().width() <= scroll->viewport()->width(),
                 qPrintable(QStringLiteral("%1 in %2")
                                .arg(scroll->widget()->minimumSizeHint().width())
                                .arg(scroll->viewport()->width())));

        const int tallHeight = tall->height();
        tall->hide();
        dialog.layout()->activate();
        dialog.resize(dialog.width(), dialog.height() - tallHeight);
        QTRY_VERIFY2(dialog.height() >= shortHeight,
                     qPrintable(QStringLiteral("%1 < %2").arg(dialog.height()).arg(shortHeight)));
        QVERIFY2(available().contains(dialog.frameGeometry()), qPrintable(geometryText(dialog)));
        QCOMPARE(buttonsCut(dialog), QString());
    }

    // A cell too wide for its column is cut short with "…" as Qt's
    // own delegate cuts it, at the screen's pixel ratio, and resting the
    // mouse on it shows its whole text; a cell that fits shows none.
    void cutCellsElideAndKeepTheirTooltip() {
        window->N21->trigger();
        ResultListView* list = window->FLV;
        list->scrollToBottom();
        // The formula cut, or, where the list is too narrow to show it (640
        // pixels at twice the scale), the term; the ratio always fits.
        const int cutColumn = list->header()->sectionSize(3) > 0 ? 3 : 2;
        const QModelIndex cut = list->model()->index(list->rowCount() - 1, cutColumn);
        const QModelIndex fits = cut.siblingAtColumn(1);
        const QRect cell = list->visualRect(cut);

        auto* delegate = qobject_cast<NumberCellDelegate*>(list->itemDelegate());
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.widget = list;
        option.font = list->font();
        option.fontMetrics = QFontMetrics(option.font);
        option.rect = QRect(QPoint(0, 0), cell.size());
        option.showDecorationSelected = true;
        option.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        const auto draw = [&](const auto& paint) {
            QImage image(cell.size() * scale(), QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(scale());
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setLayoutDirection(list->layoutDirection());
            paint(painter);
            return image;
        };
        QStyleOptionViewItem styled = option;
        delegate->initStyleOption(&styled, cut);
        QVERIFY(styled.fontMetrics.horizontalAdvance(styled.text) > cell.width());
        // Cut on the right as the list cuts, and in the middle, which takes
        // the general layout.
        for (const Qt::TextElideMode elide : {list->textElideMode(), Qt::ElideMiddle}) {
            option.textElideMode = elide;
            QCOMPARE(
                draw([&](QPainter& p) { delegate->paint(&p, option, cut); }),
                draw([&](QPainter& p) { delegate->QStyledItemDelegate::paint(&p, option, cut); }));
        }

        const auto rest = [list](const QModelIndex& index) {
            const QPoint at =
                list->visualRect(index).intersected(list->viewport()->rect()).center();
            QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
            QApplication::sendEvent(list->viewport(), &help);
        };
        rest(cut);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), cut.data().toString());
        QWidget* label = tooltipLabel();
        QVERIFY(label);
        QCOMPARE(QFontInfo(label->font()).pixelSize(), 16);
        QVERIFY2(available().contains(label->frameGeometry()), qPrintable(geometryText(*label)));
        rest(fits);
        QTRY_VERIFY(!QToolTip::isVisible());
    }
};

QTEST_MAIN(TestScreenFit)
#include "screen_fit_test.moc"
