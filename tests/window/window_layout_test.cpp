// SPDX-License-Identifier: MIT
// The main window's component tree, captions, fonts and geometry.
#include "common/interface_direction.h"
#include "list/column_fit.h"
#include "list/number_cell_delegate.h"
#include "list/result_list_view.h"
#include "list_columns.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRawFont>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QToolButton>

#include <algorithm>

class TestWindowLayout : public QObject {
    Q_OBJECT
    ShownWindow window;

    QHeaderView* header() const { return window->FLV->header(); }
    // Left edge and width of a column in the list's viewport.
    QPair<int, int> columnSpan(int logicalIndex) const {
        return {header()->sectionViewportPosition(logicalIndex),
                header()->sectionSize(logicalIndex)};
    }

    // The options the list gives a cell of its own when it paints it.
    QStyleOptionViewItem cellOption(const QModelIndex& cell, int state) const {
        ResultListView* list = window->FLV;
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.widget = list;
        option.font = list->font();
        option.fontMetrics = QFontMetrics(option.font);
        option.rect = QRect(QPoint(0, 0), list->visualRect(cell).size());
        option.showDecorationSelected = true; // as for a list that selects rows
        option.textElideMode = list->textElideMode();
        option.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        option.state |= QStyle::State(state);
        return option;
    }
    // The cell as the list's delegate draws it, and as Qt's own delegate
    // draws it through the style from the same options.
    QPair<QImage, QImage> drawnCell(const QModelIndex& cell,
                                    const QStyleOptionViewItem& option) const {
        auto* delegate = qobject_cast<NumberCellDelegate*>(window->FLV->itemDelegate());
        const auto draw = [&](const auto& paint) {
            QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setLayoutDirection(window->FLV->layoutDirection());
            paint(painter);
            return image;
        };
        return {draw([&](QPainter& p) { delegate->paint(&p, option, cell); }),
                draw([&](QPainter& p) { delegate->QStyledItemDelegate::paint(&p, option, cell); })};
    }

  private slots:
    void init() { window = showWindow(); }
    void cleanup() { window.reset(); }

    void componentTree_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("parentName");
        const auto row = [](const char* name, const char* className, const char* parent) {
            QTest::newRow(name) << name << className << parent;
        };
        row("Panel3", "QFrame", "Form1");
        row("FLV", "QTreeView", "Panel3");
        row("Panel4", "QFrame", "Panel3");
        row("Panel1", "QLabel", "Panel3");
        row("Edit1", "QLineEdit", "Panel4");
        row("Edit2", "QLineEdit", "Panel4");
        row("Label1", "QLabel", "Panel4");
        for (const char* button : {"SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4",
                                   "SpeedButton5", "SpeedButton6"})
            row(button, "QToolButton", "Panel1");
        row("MainMenu1", "QMenuBar", "Form1");
        row("N1", "QMenu", "MainMenu1");
        row("N2", "QAction", "N1");
        row("N3", "QMenu", "MainMenu1");
        for (const char* item : {"N21", "N31", "N41", "N51", "N61", "N4"})
            row(item, "QAction", "N3");
    }
    void componentTree() {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QString, parentName);
        QCOMPARE(window->objectName(), QStringLiteral("Form1"));
        const QList<QObject*> found = window->findChildren<QObject*>(name);
        QCOMPARE(found.size(), 1);
        QVERIFY(found.front()->inherits(className.toLatin1()));
        QCOMPARE(found.front()->parent()->objectName(), parentName);
    }

    void titleAndDirection() {
        QCOMPARE(window->windowTitle(), QStringLiteral("חישוב יחסי גדילה דינאמיים"));
        QCOMPARE(window->layoutDirection(), Qt::RightToLeft);
        // The application's, which Qt took from the program's catalogue as
        // it started: without Qt's own translation loaded, as here.
        QCOMPARE(interfaceDirection(), Qt::RightToLeft);
        QCOMPARE(qApp->layoutDirection(), Qt::RightToLeft);
        for (QWidget* child :
             QList<QWidget*>{window->FLV, window->MainMenu1, window->Label1, window->Panel1})
            QCOMPARE(child->layoutDirection(), Qt::RightToLeft);
    }

    void menusFromTheRightWithTheirItemsAndNoShortcuts() {
        const QList<QAction*> bar = window->MainMenu1->actions();
        QCOMPARE(bar.size(), 2);
        QCOMPARE(bar[0], window->N1->menuAction());
        QCOMPARE(bar[1], window->N3->menuAction());
        QCOMPARE(window->N1->title(), QStringLiteral("פעולות"));
        QCOMPARE(window->N3->title(), QStringLiteral("מצע איברים"));
        // The menu bar runs from the right edge.
        QVERIFY(window->MainMenu1->actionGeometry(bar[0]).left() >
                window->MainMenu1->actionGeometry(bar[1]).right());

        QCOMPARE(window->N1->actions(), QList<QAction*>{window->N2});
        QCOMPARE(window->N2->text(), QStringLiteral("נקה תוצאות"));
        const QList<QAction*> kinds = {window->N21, window->N31, window->N41,
                                       window->N51, window->N61, window->N4};
        QCOMPARE(window->N3->actions(), kinds);
        const QStringList captions = {
            QStringLiteral("שורש 2 (פל)"),     QStringLiteral("שורש 3"),
            QStringLiteral("שורש 4 (בינארי)"), QStringLiteral("שורש 5"),
            QStringLiteral("שורש 6"),          QStringLiteral("פי (פיבונאצי)")};
        for (qsizetype i = 0; i < kinds.size(); ++i)
            QCOMPARE(kinds[i]->text(), captions[i]);
        for (QAction* item : kinds + QList<QAction*>{window->N2}) {
            QVERIFY(item->shortcut().isEmpty());
            QVERIFY(item->isEnabled() && item->isVisible() && !item->isCheckable());
        }
    }

    // F10 opens the first menu from the keyboard, wherever the focus is.
    void menuFromKeyboard() {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        window->Edit1->setFocus();
        QTest::keyClick(window->Edit1, Qt::Key_F10);
        QTRY_COMPARE(QApplication::activePopupWidget(), window->N1);
        window->N1->close();
        QCOMPARE(window->Edit1->text(), QStringLiteral("0"));

        // The item drawn selected is the one Enter runs: "נקה תוצאות".
        window->N4->trigger();
        QVERIFY(window->FLV->rowCount() > 0);
        QTest::keyClick(window->Edit1, Qt::Key_F10);
        QTRY_COMPARE(QApplication::activePopupWidget(), window->N1);
        QCOMPARE(window->N1->activeAction(), window->N2);
        QTest::keyClick(window->N1, Qt::Key_Return);
        QTRY_COMPARE(window->FLV->rowCount(), 0);
        QVERIFY(!QApplication::activePopupWidget());
    }

    void accessibleNames() {
        for (QWidget* widget : QList<QWidget*>{window->Edit1, window->Edit2, window->FLV,
                                               window->MainMenu1, window->N1, window->N3})
            QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
    }

    void topBar() {
        QCOMPARE(window->Panel4->geometry(), QRect(0, 0, window->Panel3->width(), 25));
        QCOMPARE(window->Panel4->frameShape(), QFrame::Panel);
        QCOMPARE(window->Panel4->frameShadow(), QFrame::Raised);
        QCOMPARE(window->Panel4->lineWidth(), 1);
        // Packed at the left inside the bevel, not mirrored.
        QCOMPARE(window->Edit1->geometry(), QRect(1, 1, 100, 23));
        QCOMPARE(window->Edit2->geometry(), QRect(101, 1, 100, 23));
        QCOMPARE(window->Label1->geometry().topLeft(), QPoint(201, 1));
        QCOMPARE(window->Label1->height(), 23);
        QCOMPARE(window->Label1->text(), QStringLiteral("התחל רצף:"));
        QVERIFY(window->Label1->width() >=
                window->Label1->fontMetrics().horizontalAdvance(window->Label1->text()));
        QCOMPARE(window->Edit1->text(), QStringLiteral("0"));
        QCOMPARE(window->Edit2->text(), QStringLiteral("1"));
        for (QLineEdit* field : {window->Edit1, window->Edit2}) {
            QVERIFY(!field->hasFrame());
            // Digits read left to right, against the right edge.
            QCOMPARE(field->layoutDirection(), Qt::LeftToRight);
            QVERIFY(field->alignment() & Qt::AlignRight);
        }
    }

    void bottomBarAndList() {
        const int width = window->Panel3->width();
        QCOMPARE(window->Panel3->geometry(), window->centralWidget()->geometry());
        QCOMPARE(window->Panel3->height(), 761);
        QCOMPARE(window->Panel1->geometry(), QRect(0, 761 - 50, width, 50));
        QVERIFY(!window->Panel1->text().isEmpty());
        QVERIFY(!window->Panel1->text().contains(QLatin1Char('\n')));
        QCOMPARE(window->Panel1->alignment(), Qt::AlignCenter);
        QCOMPARE(window->FLV->geometry(), QRect(0, 25, width, 761 - 75));

        const QList<QPair<QToolButton*, QString>> buttons = {
            {window->SpeedButton1, QStringLiteral("מצע איברים (פיבונצ'י - פי)")},
            {window->SpeedButton2, QStringLiteral("מצע איברים (פל :שורש 2)")},
            {window->SpeedButton3, QStringLiteral("מצע איברים (שורש 3)")},
            {window->SpeedButton4, QStringLiteral("מצע איברים (שורש 6)")},
            {window->SpeedButton5, QStringLiteral("מצע איברים (שורש 4:בינארי)")},
            {window->SpeedButton6, QStringLiteral("מצע איברים (שורש 5)")}};
        for (const auto& [button, caption] : buttons) {
            QVERIFY(button->isHidden());
            QCOMPARE(button->text(), caption);
            QCOMPARE(button->size(), QSize(190, 50));
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        }
    }

    // The list as its users meet it: its headers shown, whole rows chosen,
    // Shift+click choosing a range and Ctrl+click one more row, and no cell
    // opened for editing, by a double-click, F2 or at all.
    void listSelectsRowsAndEditsNothing() {
        ResultListView* list = window->FLV;
        QVERIFY(list->header()->isVisible());
        const auto caption = [list](int column) {
            return list->model()->headerData(column, Qt::Horizontal).toString();
        };
        QCOMPARE(caption(0), QString());
        QCOMPARE(caption(1), QStringLiteral("היחס"));
        QCOMPARE(caption(2), QStringLiteral("הרצף"));
        QCOMPARE(caption(3), QStringLiteral("נוסחאת החישוב"));
        QVERIFY(header()->defaultAlignment() & Qt::AlignRight);

        runFrom(*window, window->N4);
        QVERIFY(list->rowCount() > 6);
        const auto click = [list](int row, Qt::KeyboardModifiers modifiers = {}) {
            const QRect cell = list->visualRect(list->model()->index(row, 1));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, cell.center());
        };
        const auto chosenRows = [list] {
            QList<int> rows;
            for (const QModelIndex& index : list->selectionModel()->selectedRows())
                rows << index.row();
            std::sort(rows.begin(), rows.end());
            return rows;
        };
        click(1);
        click(4, Qt::ShiftModifier);
        QCOMPARE(chosenRows(), (QList<int>{1, 2, 3, 4}));
        click(6, Qt::ControlModifier);
        QCOMPARE(chosenRows(), (QList<int>{1, 2, 3, 4, 6}));
        for (int column = 1; column < list->model()->columnCount(); ++column)
            QVERIFY(list->selectionModel()->isSelected(list->model()->index(6, column)));

        const QStringList before = rowTexts(*window, 2);
        const QRect cell = list->visualRect(list->model()->index(2, 1));
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::keyClick(list, Qt::Key_F2);
        list->edit(list->model()->index(2, 1)); // no cell is editable at all
        QVERIFY(!list->findChild<QLineEdit*>());
        QCOMPARE(rowTexts(*window, 2), before);
    }

    // Number cells are drawn as left-to-right runs, right-aligned.
    void numberCellsReadLeftToRight() {
        ReportRecorder reports; // the run ends on a zero divisor at row 3
        window->Edit1->setText(QStringLiteral("-1"));
        window->N4->trigger();
        const QModelIndex formula = window->FLV->model()->index(0, 3);
        QCOMPARE(formula.data().toString(), QStringLiteral("1+-1"));
        for (int column = 1; column <= 3; ++column) {
            QStyleOptionViewItem option;
            option.initFrom(window->FLV);
            QCOMPARE(option.direction, Qt::RightToLeft);
            qobject_cast<NumberCellDelegate*>(window->FLV->itemDelegate())
                ->initStyleOption(&option, formula.siblingAtColumn(column));
            QCOMPARE(option.direction, Qt::LeftToRight);
            QVERIFY(option.displayAlignment & Qt::AlignRight);
        }
    }

    // The list lays each cell's text out once and draws it itself: a cell
    // must look exactly as Qt's own delegate draws it through the style, the
    // text fitting or cut short with "…", with or without a style sheet,
    // selected or not, with or without the focus.
    void cellsLookAsTheStyleDrawsThem_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("styleSheet");
        const QString sheet =
            QStringLiteral("QTreeView { color: #1b1f25; selection-color: #ffffff; }"
                           "QTreeView::item:selected { background: #56667d; color: #ffffff; }");
        const int plain = QStyle::State_None;
        const int selected = QStyle::State_Selected;
        const int focus = QStyle::State_HasFocus;
        QTest::newRow("ratio") << 1 << false << plain << QString();
        QTest::newRow("term, selected") << 2 << false << selected << QString();
        QTest::newRow("formula cut short") << 3 << true << plain << QString();
        QTest::newRow("selected, cut short") << 3 << true << selected << QString();
        QTest::newRow("focus") << 1 << false << focus << QString();
        QTest::newRow("style sheet, term") << 2 << false << plain << sheet;
        QTest::newRow("style sheet, selected") << 1 << false << selected << sheet;
        QTest::newRow("style sheet, selected, cut short") << 3 << true << selected << sheet;
    }
    void cellsLookAsTheStyleDrawsThem() {
        QFETCH(int, column);
        QFETCH(bool, cut);
        QFETCH(int, state);
        QFETCH(QString, styleSheet);
        window->setStyleSheet(styleSheet);
        window->N61->trigger(); // its last formula is wider than its column
        ResultListView* list = window->FLV;
        const QModelIndex cell = list->model()->index(list->rowCount() - 1, column);
        // The list cuts a text on its right; cut in the middle, a text takes
        // the general layout.
        for (const Qt::TextElideMode elide : {list->textElideMode(), Qt::ElideMiddle}) {
            QStyleOptionViewItem option = cellOption(cell, state);
            option.textElideMode = elide;
            QStyleOptionViewItem styled = option;
            qobject_cast<NumberCellDelegate*>(list->itemDelegate())->initStyleOption(&styled, cell);
            const int margins =
                2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
            QCOMPARE(styled.fontMetrics.horizontalAdvance(styled.text) >
                         option.rect.width() - margins,
                     cut);
            const auto [drawn, byQt] = drawnCell(cell, option);
            QCOMPARE(drawn, byQt);
        }
    }

    // After a change of the list's font, the number cells are drawn in the
    // new font, as Qt draws them (the glyphs of the font drawn in before are
    // not kept).
    void cellsFollowTheFont() {
        window->N61->trigger();
        ResultListView* list = window->FLV;
        const QModelIndex ratio = list->model()->index(list->rowCount() - 1, 1);
        const QModelIndex formula = ratio.siblingAtColumn(3);
        for (const int size : {0, 1}) {
            if (size == 1) {
                QFont larger = list->font();
                if (larger.pixelSize() > 0)
                    larger.setPixelSize(larger.pixelSize() + 7);
                else
                    larger.setPointSizeF(larger.pointSizeF() * 1.3);
                list->setFont(larger);
            }
            for (const QModelIndex& cell : {ratio, formula}) {
                const auto [drawn, byQt] = drawnCell(cell, cellOption(cell, QStyle::State_None));
                QVERIFY2(drawn == byQt, qPrintable(QStringLiteral("column %1, %2")
                                                       .arg(cell.column())
                                                       .arg(size ? "larger" : "as shown")));
            }
        }
    }

    // Every cell of every kind's run from 0 and 1, and of a run with a
    // negative start value ("+-" in its formulas), looks as Qt draws it.
    void everyCellLooksAsQtDrawsIt() {
        ResultListView* list = window->FLV;
        ReportRecorder reports; // the last run ends on a zero divisor at row 3
        const std::pair<const char*, const char*> runs[] = {
            {"N4", "0"},  {"N21", "0"}, {"N31", "0"}, {"N41", "0"},
            {"N51", "0"}, {"N61", "0"}, {"N4", "-1"}};
        for (const auto& [item, first] : runs) {
            window->Edit1->setText(QLatin1String(first));
            window->findChild<QAction*>(QLatin1String(item))->trigger();
            QVERIFY(list->rowCount() > 0);
            for (int row = 0; row < list->rowCount(); ++row) {
                for (int column = 1; column <= 3; ++column) {
                    const QModelIndex cell = list->model()->index(row, column);
                    const auto [drawn, byQt] =
                        drawnCell(cell, cellOption(cell, QStyle::State_None));
                    if (drawn != byQt)
                        QFAIL(qPrintable(QStringLiteral("%1 from %2, row %3, column %4: %5")
                                             .arg(QLatin1String(item), QLatin1String(first))
                                             .arg(row)
                                             .arg(column)
                                             .arg(cell.data().toString())));
                }
            }
        }
        QCOMPARE(reports.texts.size(), 1);
    }

    // The window names faces that are not installed; each is drawn in the
    // family fontconfig picks for that name and Hebrew. Under
    // tests/window/faces.conf (ctest window_faces) each name has a substitute of
    // its own.
    void fonts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("face");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("confSubstitute");
        const QString tahoma = QStringLiteral("Tahoma");
        const QString letter = QStringLiteral("EFT_NewLetter");
        QTest::newRow("window") << "Form1" << tahoma << 11 << false << "Simple CLM";
        QTest::newRow("list") << "FLV" << letter << 24 << false << "Frank Ruehl CLM";
        QTest::newRow("top bar") << "Panel4" << letter << 19 << true << "Frank Ruehl CLM";
        QTest::newRow("field") << "Edit1" << letter << 19 << true << "Frank Ruehl CLM";
        QTest::newRow("label") << "Label1"
                               << "EFT_NewLwtter Heavy" << 19 << false << "Hadasim CLM";
        QTest::newRow("bottom bar") << "Panel1"
                                    << "EFT_NewLetterType Light" << 21 << false << "Nachlieli CLM";
        QTest::newRow("button") << "SpeedButton1" << letter << 15 << true << "Frank Ruehl CLM";
    }
    void fonts() {
        QFETCH(QString, name);
        QFETCH(QString, face);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(QString, confSubstitute);
        auto* widget =
            name == window->objectName() ? window.get() : window->findChild<QWidget*>(name);
        QVERIFY(widget);
        const QFont font = widget->font();
        QCOMPARE(font.pixelSize(), pixelSize);
        QCOMPARE(font.bold(), bold);
        QVERIFY(!font.family().isEmpty());
        // Hebrew letters in the family fontconfig picks for the named face.
        QFont named(face);
        named.setPixelSize(pixelSize);
        named.setBold(bold);
        const QRawFont raw = QRawFont::fromFont(font, QFontDatabase::Hebrew);
        QCOMPARE(raw.familyName(), QRawFont::fromFont(named, QFontDatabase::Hebrew).familyName());
        if (qEnvironmentVariableIsSet("MORVANE_FACES_CONF")) {
            QCOMPARE(raw.familyName(), confSubstitute);
            QCOMPARE(QFontInfo(font).family(), confSubstitute);
        }
        // The substitute draws Hebrew letters and plain digits.
        QVERIFY(!QFontInfo(font).family().isEmpty());
        for (char16_t character : {u'5', u'-', u'.', u'ח'})
            QVERIFY2(raw.supportsCharacter(QChar(character)), qPrintable(raw.familyName()));
    }

    void focusOrder() {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTRY_COMPARE(QApplication::focusWidget(), window->FLV);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window->Edit1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window->Edit2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window->FLV);
    }

    // Columns in declared order from the left, the formula column fitted to
    // the client width whether or not the scroll bar (at the left) shows. At
    // the declared width and above, the ratio and term columns keep 400 and
    // 350; narrower, they give the formula column what their texts leave
    // free, the ratio's whole; down to a list narrower than the two: no text
    // is cut while another column has room, and nothing scrolls sideways.
    void columnLayout_data() {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<bool>("withRows");
        QTest::newRow("declared, empty") << 1115 << false;
        QTest::newRow("declared, scroll bar") << 1115 << true;
        QTest::newRow("narrow, empty") << 900 << false;
        QTest::newRow("narrow, scroll bar") << 900 << true;
        QTest::newRow("narrower than the fixed columns, empty") << 600 << false;
        QTest::newRow("narrower than the fixed columns, scroll bar") << 600 << true;
        QTest::newRow("wide, scroll bar") << 1500 << true;
    }
    void columnLayout() {
        QFETCH(int, windowWidth);
        QFETCH(bool, withRows);
        if (withRows)
            window->N4->trigger();
        window->resize(windowWidth, window->height());
        QTRY_COMPARE(window->width(), windowWidth);
        QTest::qWait(20);

        ResultListView* list = window->FLV;
        QCOMPARE(list->verticalScrollBar()->isVisible(), withRows);
        if (withRows)
            QVERIFY(list->verticalScrollBar()->mapToGlobal(QPoint()).x() <
                    list->viewport()->mapToGlobal(QPoint()).x());
        const int client = list->width() - 2 * list->frameWidth() -
                           (withRows ? list->verticalScrollBar()->width() : 0);
        QCOMPARE(list->viewport()->width(), client);
        const int ratio = windowWidth >= 1115 ? 400 : header()->sectionSize(1);
        const int term = windowWidth >= 1115 ? 350 : header()->sectionSize(2);
        QVERIFY(ratio <= 400 && term <= 350);
        QCOMPARE(columnSpan(0), qMakePair(0, 0));
        QCOMPARE(columnSpan(1), qMakePair(0, ratio));
        QCOMPARE(columnSpan(2), qMakePair(ratio, term));
        QCOMPARE(columnSpan(3), qMakePair(ratio + term, client - ratio - term));
        QVERIFY(!list->horizontalScrollBar()->isVisible());
        const QString wrong = list_columns::cutWithRoomToSpare(
            *list,
            windowWidth >= 1115 ? list_columns::Widths::Declared : list_columns::Widths::Shared);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // How a width is shared, by what each column's texts need: the declared
    // widths where the list is as wide as declared or the formulas fit; else
    // the term column's room, then the ratio column's, goes to the formulas;
    // short of even the two numbers, the ratio stays whole and the term gives
    // way down to its caption.
    void columnShares_data() {
        QTest::addColumn<int>("room");
        QTest::addColumn<bool>("declaredRoom");
        QTest::addColumn<QList<int>>("needs");  // ratio, term, formula, term's caption
        QTest::addColumn<QList<int>>("widths"); // ratio, term, formula
        const QList<int> needs = {320, 300, 600, 70};
        QTest::newRow("declared, formulas cut") << 1113 << true << needs << QList{400, 350, 363};
        QTest::newRow("narrower, formulas fit")
            << 1000 << false << QList{320, 300, 200, 70} << QList{400, 350, 250};
        QTest::newRow("the term's room given")
            << 1000 << false << QList{320, 300, 280, 70} << QList{400, 320, 280};
        QTest::newRow("the ratio's room too") << 1000 << false << needs << QList{320, 300, 380};
        QTest::newRow("only the numbers fit") << 640 << false << needs << QList{320, 300, 20};
        QTest::newRow("the term cut") << 500 << false << needs << QList{320, 180, 0};
        QTest::newRow("down to its caption") << 300 << false << needs << QList{320, 70, 0};
        QTest::newRow("a ratio wider than declared")
            << 1000 << false << QList{450, 300, 100, 70} << QList{450, 350, 200};
    }
    void columnShares() {
        QFETCH(int, room);
        QFETCH(bool, declaredRoom);
        QFETCH(QList<int>, needs);
        QFETCH(QList<int>, widths);
        const ColumnWidths fit = fitColumnWidths(
            room, ColumnNeeds{needs[0], needs[1], needs[2], needs[3]}, declaredRoom);
        QCOMPARE((QList{fit.ratio, fit.term, fit.formula}), widths);
    }

    // A width given by code to a fixed column is clamped at once.
    void fixedColumnsKeepTheirWidths() {
        header()->resizeSection(1, 123);
        header()->resizeSection(2, 999);
        QCOMPARE(header()->sectionSize(1), 400);
        QCOMPARE(header()->sectionSize(2), 350);
    }

    // A style sheet set on the built window (the theme's) leaves the columns
    // as they were, the first one closed or opened: Qt 6.8's header gives a
    // section of no width its default width on a style change.
    void styleSheetKeepsTheColumns() {
        for (const int first : {0, 60}) {
            window->FLV->setCaptionWidth(first);
            window->FLV->keepDeclaredWidths();
            const int formula = header()->sectionSize(3);
            window->setStyleSheet(first ? QStringLiteral("QHeaderView::section { padding: 2px; }")
                                        : QStringLiteral("QHeaderView::section { padding: 3px; }"));
            QCOMPARE(columnSpan(0), qMakePair(0, first));
            QCOMPARE(columnSpan(1), qMakePair(first, 400));
            QCOMPARE(header()->sectionSize(2), 350);
            QCOMPARE(header()->sectionSize(3), formula);
        }
    }

    // The header measures its captions again when the list's font or the
    // style sheet changes: a larger font makes the formula's caption wider,
    // and so does more padding.
    void headerFollowsFontAndStyle() {
        window->N21->trigger();
        const int before = header()->sectionSizeHint(3);
        QFont larger = window->FLV->font();
        if (larger.pixelSize() > 0)
            larger.setPixelSize(larger.pixelSize() * 2);
        else
            larger.setPointSizeF(larger.pointSizeF() * 2);
        window->FLV->setFont(larger);
        const int afterFont = header()->sectionSizeHint(3);
        QVERIFY2(afterFont > before,
                 qPrintable(QStringLiteral("%1 then %2").arg(before).arg(afterFont)));
        window->setStyleSheet(QStringLiteral("QHeaderView::section { padding: 20px; }"));
        const int afterStyle = header()->sectionSizeHint(3);
        QVERIFY2(afterStyle > afterFont,
                 qPrintable(QStringLiteral("%1 then %2").arg(afterFont).arg(afterStyle)));
    }

    // The header's dividers in the declared order from the left, each the
    // right edge of its column: 1 at the list's left edge (0 wide), 2 at
    // 400, 3 at 750. A drag sizes the column while it lasts, the formula
    // column taking what is left; at its end columns 2 and 3 snap back and
    // column 1 keeps its width, counted before the formula column's. A
    // double-click snaps 2 and 3 back and closes 1.
    void headerDividers_data() {
        QTest::addColumn<bool>("withRows");
        QTest::addColumn<int>("opened");  // column 1's width before, by a drag
        QTest::addColumn<int>("divider"); // the divider's column, 0 to 2
        QTest::addColumn<int>("by");      // the drag, right positive; 0: a double-click
        QTest::addColumn<int>("during");  // the column's width while dragged
        QTest::addColumn<int>("after");   // column 1's width at the end
        for (bool rows : {false, true}) {
            const QByteArray list = rows ? "after a run, " : "empty list, ";
            QTest::newRow(list + "column 1 dragged open") << rows << 0 << 0 << 120 << 120 << 120;
            QTest::newRow(list + "column 1 dragged wider") << rows << 80 << 0 << 50 << 130 << 130;
            QTest::newRow(list + "column 1 dragged closed") << rows << 80 << 0 << -200 << 0 << 0;
            QTest::newRow(list + "column 1 double-clicked") << rows << 80 << 0 << 0 << 0 << 0;
            QTest::newRow(list + "column 2 dragged narrower") << rows << 0 << 1 << -60 << 340 << 0;
            QTest::newRow(list + "column 2 dragged wider") << rows << 0 << 1 << 90 << 490 << 0;
            QTest::newRow(list + "column 3 dragged narrower") << rows << 0 << 2 << -100 << 250 << 0;
            QTest::newRow(list + "column 3, column 1 open") << rows << 80 << 2 << 70 << 420 << 80;
            QTest::newRow(list + "column 2 double-clicked") << rows << 0 << 1 << 0 << 400 << 0;
            QTest::newRow(list + "column 3 double-clicked") << rows << 80 << 2 << 0 << 350 << 80;
        }
    }
    void headerDividers() {
        QFETCH(bool, withRows);
        QFETCH(int, opened);
        QFETCH(int, divider);
        QFETCH(int, by);
        QFETCH(int, during);
        QFETCH(int, after);
        if (withRows)
            window->N4->trigger();
        QWidget* dividers = header()->viewport();
        const int y = header()->height() / 2;
        const auto drag = [&](int from, int to) {
            QTest::mousePress(dividers, Qt::LeftButton, {}, QPoint(from, y));
            QTest::mouseMove(dividers, QPoint(to, y));
        };
        const auto edge = [this](int column) {
            return header()->sectionViewportPosition(column) + header()->sectionSize(column);
        };
        const auto checkLayout = [this](int first) {
            const int client = window->FLV->viewport()->width();
            QCOMPARE(columnSpan(0), qMakePair(0, first));
            QCOMPARE(columnSpan(1), qMakePair(first, 400));
            QCOMPARE(columnSpan(2), qMakePair(first + 400, 350));
            QCOMPARE(columnSpan(3), qMakePair(first + 750, client - first - 750));
        };
        if (opened > 0) {
            drag(0, opened);
            QTest::mouseRelease(dividers, Qt::LeftButton, {}, QPoint(opened, y));
            checkLayout(opened);
        }

        const int from = edge(divider);
        if (by == 0) {
            QTest::mouseDClick(dividers, Qt::LeftButton, {}, QPoint(from, y));
            QCOMPARE(header()->sectionSize(divider), during);
        } else {
            drag(from, from + by);
            QCOMPARE(header()->sectionSize(divider), during);
            // Live: the formula column takes what the others leave.
            QCOMPARE(edge(3), window->FLV->viewport()->width());
            QTest::mouseRelease(dividers, Qt::LeftButton, {}, QPoint(from + by, y));
        }
        checkLayout(after);
        if (withRows) // column 1's cells are there, empty, as wide as it
            QCOMPARE(window->FLV->visualRect(window->FLV->model()->index(0, 0)).width(), after);
    }

    // The on-show geometry: 150 wider, at 1, 1.
    void onShowGeometry() {
        auto fresh = std::make_unique<TForm1>();
        const int declared = fresh->width();
        fresh->show();
        QVERIFY(QTest::qWaitForWindowExposed(fresh.get()));
        QCOMPARE(fresh->width(), declared + 150);
        QCOMPARE(fresh->pos(), QPoint(1, 1));
    }

    void opensMaximized() {
        auto fresh = std::make_unique<TForm1>();
        fresh->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(fresh.get()));
        QVERIFY(fresh->isMaximized());
        QTRY_COMPARE(fresh->width(), fresh->screen()->availableGeometry().width() -
                                         (fresh->frameGeometry().width() - fresh->width()));
    }
};

QTEST_MAIN(TestWindowLayout)
#include "window_layout_test.moc"
