// SPDX-License-Identifier: MIT
#include "shell/startup_error.h"
#include "shell/theme_registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

using ThemeFiles = QMap<QString, QByteArray>;

namespace {

const QByteArray sampleSheet = "QMainWindow#Form1 { background: #e4e6e9; }";

QByteArray themeFile(const QByteArray& name, const QByteArray& sheet = sampleSheet) {
    return "Morvane Theme 1\nName: " + name + "\n\n" + sheet + "\n";
}

// A folder holding the given theme files.
std::unique_ptr<QTemporaryDir> themeFolder(const ThemeFiles& files) {
    auto folder = std::make_unique<QTemporaryDir>();
    for (auto file = files.begin(); file != files.end(); ++file) {
        QFile out(folder->filePath(file.key()));
        if (!out.open(QIODevice::WriteOnly) || out.write(file.value()) != file.value().size())
            qFatal("cannot write %s", qPrintable(out.fileName()));
    }
    return folder;
}

struct SeenBox {
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Runs action while watching for a modal message box; records the first one
// and closes it with its first button.
template <typename Action> SeenBox watchForMessageBox(Action action) {
    SeenBox seen;
    QTimer watcher;
    watcher.setInterval(10);
    QObject::connect(&watcher, &QTimer::timeout, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || seen.shown)
            return;
        seen = {true, box->windowTitle(), box->text(), box->icon(), {}};
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->text();
        box->buttons().constFirst()->click();
    });
    watcher.start();
    action();
    return seen;
}

// The shape of the main window that the theme's selectors aim at: Form1 with
// its menu bar and the client panel holding the top bar, the list and the
// bottom bar, each with a font of its own.
struct MainWindowShape {
    QMainWindow form;
    QLabel* label = new QLabel(QStringLiteral("התחל רצף:"));
    QLineEdit* edit = new QLineEdit(QStringLiteral("0"));
    QTreeWidget* list = new QTreeWidget;
    QLabel* bottomBar = new QLabel(QStringLiteral("כל הזכויות שמורות"));

    MainWindowShape() {
        form.setObjectName(QStringLiteral("Form1"));
        form.setLayoutDirection(Qt::RightToLeft);
        form.menuBar()->addMenu(QStringLiteral("פעולות"))->addAction(QStringLiteral("נקה תוצאות"));
        auto* client = new QWidget;
        client->setObjectName(QStringLiteral("Panel3"));
        auto* topBar = new QFrame;
        topBar->setObjectName(QStringLiteral("Panel4"));
        auto* topLayout = new QHBoxLayout(topBar);
        topLayout->addWidget(label);
        topLayout->addWidget(edit);
        list->setObjectName(QStringLiteral("FLV"));
        list->setHeaderLabels({QStringLiteral("היחס"), QStringLiteral("הרצף")});
        for (int row = 0; row < 60; ++row)
            list->addTopLevelItem(
                new QTreeWidgetItem({QString::number(row), QString::number(row)}));
        list->setCurrentItem(list->topLevelItem(2));
        bottomBar->setObjectName(QStringLiteral("Panel1"));
        auto* layout = new QVBoxLayout(client);
        layout->addWidget(topBar);
        layout->addWidget(list);
        layout->addWidget(bottomBar);
        form.setCentralWidget(client);
        label->setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
        // The field takes its font from its bar, as the start fields do.
        topBar->setFont(QFont(QStringLiteral("DejaVu Sans"), 14, QFont::Bold));
        list->setFont(QFont(QStringLiteral("DejaVu Serif"), 18));
        bottomBar->setFont(QFont(QStringLiteral("DejaVu Sans"), 16));
        form.resize(640, 400);
    }

    QList<QWidget*> controls() const { return {form.menuBar(), list, label, edit, bottomBar}; }
    QList<QWidget*> inheritingFonts() const { return {form.menuBar(), edit, list->header()}; }
};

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
    QTest::newRow("found, registered in capitals")
        << ThemeFiles{{"upper.theme", themeFile("AQUA GRAPHITE")}} << "Aqua Graphite" << true;
    QTest::newRow("found among others")
        << ThemeFiles{{"bronze.theme", themeFile("Bronze")},
                      {"aqua-graphite.theme", themeFile("Aqua Graphite")}}
        << "Aqua Graphite" << true;
    QTest::newRow("no theme at all") << ThemeFiles{} << "Aqua Graphite" << false;
    QTest::newRow("only a theme of another name")
        << ThemeFiles{{"bronze.theme", themeFile("Bronze")}} << "Aqua Graphite" << false;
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
    const SeenBox box =
        watchForMessageBox([&] { result = trySetTheme(registry, requested, true); });

    QCOMPARE(result, found);
    if (found) {
        QVERIFY(!box.shown);
        QVERIFY(registry.active());
        QCOMPARE(registry.active()->styleSheet, QString::fromUtf8(sampleSheet));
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
    QVERIFY(!watchForMessageBox([&] { QVERIFY(!trySetTheme(quiet, requested, false)); }).shown);
}

void ThemeRegistryTest::brokenFiles_data() {
    QTest::addColumn<ThemeFiles>("files");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("registered");

    const QByteArray good = themeFile("Aqua Graphite");
    const QStringList aqua{QStringLiteral("Aqua Graphite")};
    const auto broken = [&](const QByteArray& contents) {
        return ThemeFiles{{"aqua-graphite.theme", good}, {"broken.theme", contents}};
    };
    const QString one = QStringLiteral("Unable to load style 'broken.theme'");
    QTest::newRow("empty file") << broken("") << one << aqua;
    QTest::newRow("a bare style sheet") << broken(sampleSheet) << one << aqua;
    QTest::newRow("another format's header")
        << broken("Other Theme 1\nName: X\n\n" + sampleSheet) << one << aqua;
    QTest::newRow("no name") << broken("Morvane Theme 1\nName:  \n\n" + sampleSheet) << one << aqua;
    QTest::newRow("no style sheet") << broken(themeFile("Plain", "")) << one << aqua;
    QTest::newRow("truncated style sheet")
        << broken(themeFile("Cut", "QMainWindow { background: #fff; } QMenuBar { color:")) << one
        << aqua;
    QTest::newRow("stray closing brace")
        << broken(themeFile("Stray", "QMenuBar { color: #000; } }")) << one << aqua;
    QTest::newRow("not UTF-8") << broken(themeFile("Gr\xe9y")) << one << aqua;
    QTest::newRow("several broken, named in order")
        << ThemeFiles{{"b.theme", ""}, {"aqua-graphite.theme", good}, {"a.theme", sampleSheet}}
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
        trySetTheme(registry, QStringLiteral("Aqua Graphite"), true);
        QFAIL("a broken theme file must raise an error");
    } catch (const ThemeLoadError& raised) {
        QCOMPARE(QString::fromStdString(raised.what()), error);
    }
    // The files that could be read are registered all the same.
    QCOMPARE(registry.names(), registered);
    QVERIFY(!registry.active());
}

void ThemeRegistryTest::shippedThemeIsAquaGraphite() {
    ThemeRegistry registry;
    registry.discover();
    QCOMPARE(registry.names(), QStringList{QStringLiteral("Aqua Graphite")});
    QVERIFY(watchForMessageBox([&] {
                QVERIFY(trySetTheme(registry, QStringLiteral("Aqua Graphite"), true));
            }).shown == false);
    QVERIFY(registry.active()->styleSheet.contains(QLatin1String("#Form1")));
}

// The theme colours the main window and what is in it, keeps the fonts the
// window chose or inherited, and leaves message boxes owned by the window in
// the plain look. As at start-up, the theme is chosen before the window is
// built and drawn on it once built; a window built without it is the yardstick.
void ThemeRegistryTest::themeReachesTheWindowButNotItsMessageBoxes() {
    MainWindowShape plain;
    plain.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain.form));

    ThemeRegistry registry;
    QVERIFY(trySetTheme(registry, QStringLiteral("Aqua Graphite"), false));
    MainWindowShape themed;
    registry.applyActive(&themed.form);
    themed.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&themed.form));

    const QList<QWidget*> plainControls = plain.controls();
    const QList<QWidget*> themedControls = themed.controls();
    for (qsizetype i = 0; i < themedControls.size(); ++i) {
        QWidget* control = themedControls[i];
        QVERIFY2(control->grab().toImage() != plainControls[i]->grab().toImage(),
                 qPrintable(QStringLiteral("not themed: ") + control->metaObject()->className()));
        QCOMPARE(control->font(), plainControls[i]->font());
    }
    for (const QWidget* control : themed.inheritingFonts())
        QCOMPARE(control->font(), control->parentWidget()->font());
    QVERIFY2(messageBoxOf(&themed.form) == messageBoxOf(&plain.form),
             "a message box took the theme");

    QDir().mkpath(QStringLiteral(MORVANE_ARTIFACTS));
    themed.form.grab().save(QStringLiteral(MORVANE_ARTIFACTS "/theme-on-window-shape.png"));
}

QTEST_MAIN(ThemeRegistryTest)
#include "theme_registry_test.moc"
