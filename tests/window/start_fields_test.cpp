// SPDX-License-Identifier: MIT
// The start fields take digits and backspace as typed; keys without a
// character and the context menu's commands still work, so pasting does.
#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>

namespace {
void sendKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}
} // namespace

class TestStartFields : public QObject {
    Q_OBJECT
    ShownWindow window;

    QLineEdit* field(const QString& name) const { return window->findChild<QLineEdit*>(name); }

  private slots:
    void init() {
        window = showWindow();
        QApplication::clipboard()->setText(QStringLiteral("x9"));
    }
    void cleanup() { window.reset(); }

    // Each key press goes to a field holding "12" with the cursor at the end.
    void typing_data() {
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        struct Case {
            const char* name;
            int key;
            Qt::KeyboardModifiers modifiers;
            QString text;
            const char* expected;
        };
        const Case cases[] = {
            {"digit 0", Qt::Key_0, {}, "0", "120"},
            {"digit 9", Qt::Key_9, {}, "9", "129"},
            {"keypad digit", Qt::Key_7, Qt::KeypadModifier, "7", "127"},
            {"backspace", Qt::Key_Backspace, {}, "\b", "1"},
            {"minus", Qt::Key_Minus, {}, "-", "12"},
            {"plus", Qt::Key_Plus, {}, "+", "12"},
            {"space", Qt::Key_Space, {}, " ", "12"},
            {"Latin letter", Qt::Key_A, {}, "a", "12"},
            {"Hebrew letter", Qt::Key_unknown, {}, QStringLiteral("א"), "12"},
            {"Arabic-Indic digit", Qt::Key_unknown, {}, QStringLiteral("٣"), "12"},
            {"full-width digit", Qt::Key_unknown, {}, QStringLiteral("３"), "12"},
            {"Enter", Qt::Key_Return, {}, "\r", "12"},
            {"Escape", Qt::Key_Escape, {}, "\x1b", "12"},
            // An X server sends the control character, QTest the letter.
            {"Ctrl+V as X sends it", Qt::Key_V, Qt::ControlModifier, "\x16", "12"},
            {"Ctrl+V as QTest sends it", Qt::Key_V, Qt::ControlModifier, "v", "12"},
            {"Ctrl+V without text", Qt::Key_V, Qt::ControlModifier, "", "12"},
            {"Ctrl+Backspace", Qt::Key_Backspace, Qt::ControlModifier, "\b", "12"},
            // Ctrl+H delivers the backspace character, which erases.
            {"Ctrl+H as X sends it", Qt::Key_H, Qt::ControlModifier, "\b", "1"},
            {"Ctrl+H as QTest sends it", Qt::Key_H, Qt::ControlModifier, "h", "1"},
            // Ctrl with Alt is AltGr (a remote desktop sends it so): the
            // layout's character, not Ctrl+H's backspace.
            {"Ctrl+Alt+H", Qt::Key_H, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("ħ"),
             "12"},
            {"Shift+Insert pastes", Qt::Key_Insert, Qt::ShiftModifier, "", "12x9"},
            {"Left", Qt::Key_Left, {}, "", "12"},
        };
        for (const char* name : {"Edit1", "Edit2"})
            for (const Case& c : cases)
                QTest::addRow("%s, %s", name, c.name)
                    << name << c.key << int(c.modifiers) << c.text << c.expected;
    }
    void typing() {
        QFETCH(QString, fieldName);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QLineEdit* edit = field(fieldName);
        edit->setText(QStringLiteral("12"));
        edit->setFocus();
        sendKey(edit, key, Qt::KeyboardModifiers(modifiers), text);
        QCOMPARE(edit->text(), expected);
    }

    // Delete acts without a character, so it is not filtered.
    void deleteErases() {
        window->Edit1->setText(QStringLiteral("345"));
        window->Edit1->setCursorPosition(0);
        QTest::keyClick(window->Edit1, Qt::Key_Delete);
        QCOMPARE(window->Edit1->text(), QStringLiteral("45"));
        window->Edit1->selectAll();
        QTest::keyClick(window->Edit1, Qt::Key_Backspace);
        QCOMPARE(window->Edit1->text(), QString());
    }

    // Copy, cut and undo by their control characters do nothing; the
    // Insert/Delete forms of copy and cut do.
    void clipboardShortcuts() {
        QLineEdit* edit = window->Edit2;
        edit->setText(QStringLiteral("77"));
        edit->selectAll();
        for (const char* text : {"c", "\x03"})
            sendKey(edit, Qt::Key_C, Qt::ControlModifier, QString::fromLatin1(text));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("x9"));
        for (const char* text : {"x", "\x18"})
            sendKey(edit, Qt::Key_X, Qt::ControlModifier, QString::fromLatin1(text));
        QCOMPARE(edit->text(), QStringLiteral("77"));

        QTest::keyClick(edit, Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("77"));
        QTest::keyClick(edit, Qt::Key_Delete, Qt::ShiftModifier);
        QCOMPARE(edit->text(), QString());

        QTest::keyClick(edit, Qt::Key_5);
        for (const char* text : {"z", "\x1a"})
            sendKey(edit, Qt::Key_Z, Qt::ControlModifier, QString::fromLatin1(text));
        QCOMPARE(edit->text(), QStringLiteral("5"));
    }

    // In a start field the keys that the list also has (copy, select all)
    // are the field's, whatever rows the list holds and shows selected;
    // pasting by Shift+Insert is the field's too.
    void listKeysStayTheLists() {
        window->N21->trigger();
        window->FLV->selectionModel()->select(window->FLV->model()->index(0, 0),
                                              QItemSelectionModel::Select |
                                                  QItemSelectionModel::Rows);
        QLineEdit* edit = window->Edit1;
        QVERIFY(QTest::qWaitFor([this] {
            window->activateWindow();
            return QApplication::activeWindow() == window.get();
        }));
        edit->setText(QStringLiteral("42"));
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(window->FLV->selectionModel()->selectedRows().size(), 1);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("x9"));
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("42"));
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(edit->text(), QStringLiteral("4242"));
    }

    // The context menu reads right to left and its paste inserts any text.
    void contextMenuPastes() {
        QLineEdit* edit = window->Edit1;
        edit->setText(QStringLiteral("1"));
        edit->setFocus();
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5),
                                  edit->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(edit, &request);
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QCOMPARE(menu->layoutDirection(), Qt::RightToLeft);
        const QList<QAction*> items = menu->actions();
        const auto paste = std::find_if(items.begin(), items.end(), [](QAction* item) {
            return item->text().startsWith(QStringLiteral("&Paste")); // no translation loaded
        });
        QVERIFY(paste != items.end() && (*paste)->isEnabled());
        (*paste)->trigger();
        menu->close();
        QCOMPARE(edit->text(), QStringLiteral("1x9"));
    }

    // Input methods commit text without key presses, past the filter.
    void noInputMethod() {
        for (QLineEdit* edit : {window->Edit1, window->Edit2})
            QVERIFY(!edit->testAttribute(Qt::WA_InputMethodEnabled));
    }
};

QTEST_MAIN(TestStartFields)
#include "start_fields_test.moc"
