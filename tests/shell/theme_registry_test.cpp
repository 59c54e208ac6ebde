// SPDX-License-Identifier: MIT
#include "list/result_list_view.h"
#include "modal_steps.h"
#include "shell/startup_error.h"
#include "shell/theme_registry.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

using ThemeFiles = QMap<QString, QByteArray>;

namespace {

// A short sheet with balanced braces, which the registry accepts. lookup compares the active theme
// with it exactly.
QByteArray sampleSheet() {
    return QByteArrayLiteral("QMainWindow#Form1 { background: #e4e6e9; }");
}

// The layout is a format line, a name line, an empty line and then the sheet. The newline added at
// the end is not part of the sheet that lookup expects back.
QByteArray themeFile(const QByteArray& name, const QByteArray& sheet = sampleSheet()) {
    return "Morvane Theme 1\nName: " + name + "\n\n" + sheet + "\n";
}

// A folder holding the given theme files.
std::unique_ptr<QTemporaryDir> themeFolder(const ThemeFiles& files) {
    // The folder is deleted together with this object, so a test has to hold the pointer for as
    // long as a registry may read from it.
    auto folder = std::make_unique<QTemporaryDir>();
    for (auto file = files.begin(); file != files.end(); ++file) {
        QFile out(folder->filePath(file.key()));
        // A file cut short by a failed write would look like a broken theme, so the whole test
        // program stops instead.
        if (!out.open(QIODevice::WriteOnly) || out.write(file.value()) != file.value().size())
            qFatal("cannot write %s", qPrintable(out.fileName()));
    }
    return folder;
}

// The defaults describe the case in which no box was opened.
struct SeenBox {
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Runs action and answers the message box it opens, if any: records it and
// closes it with its first button.
template <typename Action> SeenBox answerMessageBox(Action action) {
    SeenBox seen;
    // The step has to be in place before action runs, because a modal box does not return control
    // until it is closed.
    ModalSteps steps({[&seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // Some other modal widget is closed as well, since action would otherwise wait for it
        // without end; seen then still says that no box was shown.
        if (!box) {
            modal->close();
            return;
        }
        // Everything is read before the click below, which closes the box.
        seen = {true, box->windowTitle(), box->text(), box->icon(), {}};
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->text();
        box->buttons().constFirst()->click();
    }});
    action();
    if (steps.unexpected() > 0)
        qWarning("more than one message box");
    return seen;
}

// The main window as the program builds it, its list filled and a row
// chosen, so that the theme's selectors meet every part they aim at.
struct ThemedWindowParts {
    ShownWindow window;

    explicit ThemedWindowParts(ThemeRegistry* registry) : window(new TForm1) {
        // Form1 is global and names the window built last, so after a plain and a themed window it
        // points to the themed one.
        Form1 = window.get();
        // A null registry leaves the window in the plain look. The theme is put on before the
        // window is shown, as at start-up.
        if (registry)
            registry->applyActive(window.get());
        // A fixed size makes the pictures of two windows comparable.
        window->resize(640, 400);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qFatal("window not exposed");
        runFrom(*window, window->N4);
        // The third row is made current, so that the look of a chosen row is in the picture too.
        window->FLV->setCurrentIndex(window->FLV->model()->index(2, 0));
    }

    // The order matters: the controls of the plain and the themed window are compared by their
    // place in this list.
    QList<QWidget*> controls() const {
        return {window->MainMenu1, window->FLV, window->Label1, window->Edit1, window->Panel1};
    }
    // The field takes its font from its bar, as the menu bar and the list's
    // header take theirs from the window and the list.
    QList<QWidget*> inheritingFonts() const {
        return {window->MainMenu1, window->Edit1, window->FLV->header()};
    }
};

// The window is passed as the owner because Qt hands a widget's style sheet down to its children,
// dialogs among them. grab draws the box without showing it, so its size has to be settled first.
QImage messageBoxOf(QWidget* owner) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Morvane"),
                    QStringLiteral("'abc' is not a valid integer value."), QMessageBox::Ok, owner);
    box.adjustSize();
    return box.grab().toImage();
}

} // namespace

class ThemeRegistryTest : public QObject {
    Q_OBJECT

  private slots:
    void lookup_data();
    void lookup();
    void brokenFiles_data();
    void brokenFiles();
    void shippedThemeIsAquaGraphite();
    void themeReachesTheWindowButNotItsMessageBoxes();
};

void ThemeRegistryTest::lookup_data() {
    QTest::addColumn<ThemeFiles>("files");
    QTest::addColumn<QString>("requested");
    QTest::addColumn<bool>("found");

    const ThemeFiles shipped{{"aqua-graphite.theme", themeFile("Aqua Graphite")}};
    QTest::newRow("found") << shipped << "Aqua Graphite" << true;
    QTest::newRow("found, asked in other case") << shipped << "aqua GRAPHITE" << true;
    // The file names differ between these rows on purpose: a theme is found by the name inside its
    // file.
    QTest::newRow("found, registered in capitals")
        << ThemeFiles{{"upper.theme", themeFile("AQUA GRAPHITE")}} << "Aqua Graphite" << true;
    QTest::newRow("found among others")
        << ThemeFiles{{"bronze.theme", themeFile("Bronze")},
                      {"aqua-graphite.theme", themeFile("Aqua Graphite")}}
        << "Aqua Graphite" << true;
    QTest::newRow("no theme at all") << ThemeFiles{} << "Aqua Graphite" << false;
    QTest::newRow("only a theme of another name")
        << ThemeFiles{{"bronze.theme", themeFile("Bronze")}} << "Aqua Graphite" << false;
    // The whole name has to match, so a longer one that begins with "Aqua Graphite" is not taken.
    QTest::newRow("a name that only starts alike")
        << ThemeFiles{{"aqua.theme", themeFile("Aqua Graphite Dark")}} << "Aqua Graphite" << false;
}

void ThemeRegistryTest::lookup() {
    QFETCH(ThemeFiles, files);
    QFETCH(QString, requested);
    QFETCH(bool, found);

    const auto folder = themeFolder(files);
    ThemeRegistry registry(folder->path());
    bool result = false;
    // The result is stored through the lambda, since answerMessageBox returns what it saw and not
    // what the action returned.
    const SeenBox box = answerMessageBox([&] { result = trySetTheme(registry, requested, true); });

    QCOMPARE(result, found);
    if (found) {
        QVERIFY(!box.shown);
        QVERIFY(registry.active());
        QCOMPARE(registry.active()->styleSheet, QString::fromUtf8(sampleSheet()));
        return;
    }
    QVERIFY(box.shown);
    QCOMPARE(box.title, QStringLiteral("Error"));
    QCOMPARE(box.text, QStringLiteral("Style '%1' not found").arg(requested));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QStringList{QStringLiteral("&Close")});
    QVERIFY2(!registry.active(), "start-up goes on in the default look");

    // Without the dialog, only the result tells.
    ThemeRegistry quiet(folder->path());
    // A second registry starts with nothing found or active, so the first call cannot influence
    // this one. The inner QVERIFY leaves just the lambda, while the outer one checks that no box
    // came up.
    QVERIFY(!answerMessageBox([&] { QVERIFY(!trySetTheme(quiet, requested, false)); }).shown);
}

void ThemeRegistryTest::brokenFiles_data() {
    QTest::addColumn<ThemeFiles>("files");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("registered");

    const QByteArray good = themeFile("Aqua Graphite");
    const QStringList aqua{QStringLiteral("Aqua Graphite")};
    // Puts the broken file beside a good one, so these rows also show that one bad file does not
    // keep the other from being registered.
    const auto broken = [&](const QByteArray& contents) {
        return ThemeFiles{{"aqua-graphite.theme", good}, {"broken.theme", contents}};
    };
    const QString one = QStringLiteral("Unable to load style 'broken.theme'");
    QTest::newRow("empty file") << broken("") << one << aqua;
    QTest::newRow("a bare style sheet") << broken(sampleSheet()) << one << aqua;
    QTest::newRow("another format's header")
        << broken("Other Theme 1\nName: X\n\n" + sampleSheet()) << one << aqua;
    // A name made of spaces counts as no name.
    QTest::newRow("no name") << broken("Morvane Theme 1\nName:  \n\n" + sampleSheet()) << one
                             << aqua;
    QTest::newRow("no style sheet") << broken(themeFile("Plain", "")) << one << aqua;
    // Two blocks are opened and one is closed. The row after it has the opposite fault, one opened
    // and two closed.
    QTest::newRow("truncated style sheet")
        << broken(themeFile("Cut", "QMainWindow { background: #fff; } QMenuBar { color:")) << one
        << aqua;
    QTest::newRow("stray closing brace")
        << broken(themeFile("Stray", "QMenuBar { color: #000; } }")) << one << aqua;
    // In UTF-8 the byte E9 has to be followed by two continuation bytes, and "y" is not one.
    QTest::newRow("not UTF-8") << broken(themeFile("Gr\xe9y")) << one << aqua;
    // Several files are gathered into one error, in the order of their names and in the plural
    // form.
    QTest::newRow("several broken, named in order")
        << ThemeFiles{{"b.theme", ""}, {"aqua-graphite.theme", good}, {"a.theme", sampleSheet()}}
        << QStringLiteral("Unable to load styles: a.theme, b.theme") << aqua;
    QTest::newRow("all broken") << ThemeFiles{{"only.theme", "Morvane Theme 1\n"}}
                                << QStringLiteral("Unable to load style 'only.theme'")
                                << QStringList{};
}

void ThemeRegistryTest::brokenFiles() {
    QFETCH(ThemeFiles, files);
    QFETCH(QString, error);
    QFETCH(QStringList, registered);

    const auto folder = themeFolder(files);
    ThemeRegistry registry(folder->path());
    try {
        // The folder is read within this call, so the error comes from here, although the theme
        // asked for is in order in most rows.
        trySetTheme(registry, QStringLiteral("Aqua Graphite"), true);
        QFAIL("a broken theme file must raise an error");
    } catch (const ThemeLoadError& raised) {
        QCOMPARE(QString::fromStdString(raised.what()), error);
    }
    // The files that could be read are registered all the same.
    QCOMPARE(registry.names(), registered);
    // Being registered is not being active: the error comes before a theme is chosen, even where
    // "Aqua Graphite" could be read.
    QVERIFY(!registry.active());
}

void ThemeRegistryTest::shippedThemeIsAquaGraphite() {
    // Made without a folder, so it looks where the program itself finds its themes. The list has
    // to hold exactly one name, so shipping a second theme means changing this test.
    ThemeRegistry registry;
    registry.discover();
    QCOMPARE(registry.names(), QStringList{QStringLiteral("Aqua Graphite")});
    QVERIFY(answerMessageBox([&] {
                QVERIFY(trySetTheme(registry, QStringLiteral("Aqua Graphite"), true));
            }).shown == false);
    QVERIFY(registry.active()->styleSheet.contains(QLatin1String("#Form1")));
}

// The theme colours the main window and what is in it, keeps the fonts the
// window chose or inherited, and leaves message boxes owned by the window in
// the plain look. As at start-up, the theme is chosen before the window is
// built and drawn on it once built; a window built without it is the yardstick.
void ThemeRegistryTest::themeReachesTheWindowButNotItsMessageBoxes() {
    // Stays alive to the end of the test, because its controls and its message box are compared
    // with the themed ones below.
    const ThemedWindowParts plain(nullptr);

    ThemeRegistry registry;
    QVERIFY(trySetTheme(registry, QStringLiteral("Aqua Graphite"), false));
    const ThemedWindowParts themed(&registry);

    const QList<QWidget*> plainControls = plain.controls();
    const QList<QWidget*> themedControls = themed.controls();
    for (qsizetype i = 0; i < themedControls.size(); ++i) {
        QWidget* control = themedControls[i];
        // A control whose picture equals the plain one was not reached by any selector that shows.
        QVERIFY2(control->grab().toImage() != plainControls[i]->grab().toImage(),
                 qPrintable(QStringLiteral("not themed: ") + control->metaObject()->className()));
        // A style sheet can change fonts as well as colours, so the font is compared on its own.
        QCOMPARE(control->font(), plainControls[i]->font());
    }
    for (const QWidget* control : themed.inheritingFonts())
        QCOMPARE(control->font(), control->parentWidget()->font());
    // Both boxes have the same text and button, so a difference in the pictures can come only from
    // the owner's look.
    QVERIFY2(messageBoxOf(themed.window.get()) == messageBoxOf(plain.window.get()),
             "a message box took the theme");

    QDir().mkpath(QStringLiteral(MORVANE_ARTIFACTS));
    themed.window->grab().save(QStringLiteral(MORVANE_ARTIFACTS "/theme-on-window.png"));
}

QTEST_MAIN(ThemeRegistryTest)
#include "theme_registry_test.moc"
