// SPDX-License-Identifier: MIT
// The save dialogs' habits: every one (CSV, PNG, SVG, the PDFs of the list and
// the chart) opens in the folder last saved into in this run, else Documents,
// else the home folder, offers a name made of the kind and the start values,
// and nothing of them is kept in a settings file.
#include "chart/convergence_window.h"
#include "common/save_dialog.h"
#include "modal_steps.h"
#include "window_fixture.h"

#include <QAction>
#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// What a save dialog offered: its folder and the file name in it.
struct Offer {
    QString folder;
    QString name;
};

Offer offerOf(QWidget* modal) {
    if (auto* files = qobject_cast<QFileDialog*>(modal)) {
        const QString selected = files->selectedFiles().value(0);
        return {files->directory().absolutePath(), QFileInfo(selected).fileName()};
    }
    if (auto* print = qobject_cast<QPrintDialog*>(modal)) {
        const QFileInfo offered(print->printer()->outputFileName());
        return {offered.absolutePath(), offered.fileName()};
    }
    return {};
}

// Saves to path in the dialog, as a user who types it would.
void saveTo(QWidget* modal, const QString& path) {
    if (auto* files = qobject_cast<QFileDialog*>(modal)) {
        files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
        static_cast<QDialog*>(files)->accept(); // QFileDialog::accept, protected there
    } else if (auto* print = qobject_cast<QPrintDialog*>(modal)) {
        print->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(path);
        QTest::keyClick(print, Qt::Key_Return);
    }
}

// A run from a menu item and two start texts, and the CSV name it offers.
struct NamedRun {
    const char* tag;
    QString item;
    QString first;
    QString second;
    QString name;
};

} // namespace

Q_DECLARE_METATYPE(NamedRun)

class TestSaveDialogs : public QObject {
    Q_OBJECT
    const QString home_;
    ShownWindow window;
    ConvergenceWindow* chart = nullptr;

    // Opens the save dialog of a kind of file and answers it with answer.
    Offer open(const QString& kind, const std::function<void(QWidget*)>& answer) {
        Offer offer;
        // The list's keys go to the main window, the chart's buttons to the
        // chart's window.
        const bool list = kind == "CSV" || kind == "PDF";
        chart->setVisible(!list);
        QWidget* active = list ? static_cast<QWidget*>(window.get()) : chart;
        if (!QTest::qWaitFor([active] {
                active->activateWindow();
                return QApplication::activeWindow() == active;
            }))
            return {"<the window is not active>", {}};
        window->FLV->setFocus();
        ModalSteps steps({[&](QWidget* modal) {
            offer = offerOf(modal);
            answer(modal);
        }});
        if (kind == "CSV")
            QTest::keyClick(window->FLV, Qt::Key_S, Qt::ControlModifier);
        else if (kind == "PDF")
            QTest::keyClick(window->FLV, Qt::Key_P, Qt::ControlModifier);
        else
            chart
                ->findChild<QPushButton*>(kind == "PNG"   ? "savePng"
                                          : kind == "SVG" ? "saveSvg"
                                                          : "print")
                ->click();
        if (steps.done() != 1 || steps.unexpected() != 0)
            return {"<no dialog or more than one>", {}};
        return offer;
    }

  public:
    explicit TestSaveDialogs(QString home) : home_(std::move(home)) {}

  private slots:
    void initTestCase() {
        window = showWindow();
        window->Edit1->setText("3");
        window->Edit2->setText("$1F");
        window->N4->trigger();
        window->convergenceChartAction->trigger();
        chart = window->findChild<ConvergenceWindow*>();
        QVERIFY(chart && QTest::qWaitForWindowExposed(chart));
    }
    void cleanupTestCase() { window.reset(); }

    // A run that was killed leaves its dialogs' folder behind: the next
    // run's first dialog removes it, and only it (not the folder of a run
    // that is still going, nor a folder of another name).
    void leftFoldersRemoved() {
        const pid_t gone = fork();
        if (gone == 0)
            _exit(0);
        QVERIFY(gone > 0);
        QCOMPARE(waitpid(gone, nullptr, 0), gone);
        const QString temp = QDir::tempPath();
        const QString left = QStringLiteral("%1/morvane-dialogs-%2-aB3dE6").arg(temp).arg(gone);
        const QString going =
            QStringLiteral("%1/morvane-dialogs-%2-aB3dE6").arg(temp).arg(getppid());
        const QString other = QStringLiteral("%1/morvane-dialogs-x-%2").arg(temp).arg(gone);
        for (const QString& folder : {left, going, other}) {
            QVERIFY(QDir().mkpath(folder));
            QFile conf(folder + "/QtProject.conf");
            QVERIFY(conf.open(QIODevice::WriteOnly));
        }
        QVERIFY(open("CSV", [](QWidget* modal) {
                    static_cast<QDialog*>(modal)->reject();
                }).folder.size() > 0);
        const bool leftRemoved = !QFileInfo::exists(left);
        const bool othersKept = QFileInfo::exists(going) && QFileInfo::exists(other);
        QDir(going).removeRecursively();
        QDir(other).removeRecursively();
        QDir(left).removeRecursively();
        QVERIFY(leftRemoved);
        QVERIFY(othersKept);
    }

    // With no folder saved into yet: the home folder while there is no
    // Documents folder, then Documents; after a save, that save's folder.
    void opensInTheLastFolder_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("CSV, Ctrl+S") << "CSV"
                                     << "morvane-phi-3-31.csv";
        QTest::newRow("PDF, Ctrl+P") << "PDF"
                                     << "morvane-phi-3-31.pdf";
        QTest::newRow("chart PNG") << "PNG"
                                   << "morvane-phi-3-31-chart.png";
        QTest::newRow("chart SVG") << "SVG"
                                   << "morvane-phi-3-31-chart.svg";
        QTest::newRow("chart PDF") << "chart PDF"
                                   << "morvane-phi-3-31-chart.pdf";
    }
    void opensInTheLastFolder() {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        rememberSaveFolder(QString());
        const QString documents = home_ + "/Documents";
        QDir(documents).removeRecursively();
        const auto cancel = [](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); };

        Offer offer = open(kind, cancel);
        QCOMPARE(offer.folder, home_);
        QCOMPARE(offer.name, name);

        QVERIFY(QDir().mkpath(documents));
        offer = open(kind, cancel);
        QCOMPARE(offer.folder, documents);
        QCOMPARE(offer.name, name);

        const QString elsewhere = home_ + "/elsewhere-" + kind.section(' ', 0, 0);
        QVERIFY(QDir().mkpath(elsewhere));
        offer = open(kind, [&](QWidget* modal) { saveTo(modal, elsewhere + "/saved-" + name); });
        QCOMPARE(offer.folder, documents);
        QVERIFY(QFileInfo(elsewhere + "/saved-" + name).size() > 0);
        offer = open(kind, cancel);
        QCOMPARE(offer.folder, elsewhere);
        QCOMPARE(offer.name, name);
        QDir(documents).removeRecursively();
    }

    // Ctrl+S and Ctrl+P wherever the focus is in the main window, the start
    // fields included, and in the chart window for the picture: PNG, and
    // the chart's own printout.
    void keysWhereverTheFocusIs_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("name");
        for (const QString where : {"list", "first field", "second field", "chart"}) {
            const bool inChart = where == "chart";
            QTest::newRow(qPrintable(where + ", Ctrl+S"))
                << where << int(Qt::Key_S)
                << QString(inChart ? "morvane-phi-3-31-chart.png" : "morvane-phi-3-31.csv");
            QTest::newRow(qPrintable(where + ", Ctrl+P"))
                << where << int(Qt::Key_P)
                << QString(inChart ? "morvane-phi-3-31-chart.pdf" : "morvane-phi-3-31.pdf");
        }
    }
    void keysWhereverTheFocusIs() {
        QFETCH(QString, where);
        QFETCH(int, key);
        QFETCH(QString, name);
        const bool inChart = where == "chart";
        // Both windows shown: each answers its own keys.
        chart->show();
        QWidget* active = inChart ? static_cast<QWidget*>(chart) : window.get();
        QVERIFY(QTest::qWaitFor([active] {
            active->activateWindow();
            return QApplication::activeWindow() == active;
        }));
        QWidget* focus = chart->findChild<QPushButton*>("copyImage");
        if (where == "list")
            focus = window->FLV;
        else if (where == "first field")
            focus = window->Edit1;
        else if (where == "second field")
            focus = window->Edit2;
        focus->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), focus);
        Offer offer;
        ModalSteps steps({[&](QWidget* modal) {
            offer = offerOf(modal);
            static_cast<QDialog*>(modal)->reject();
        }});
        QTest::keyClick(focus, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(steps.done(), size_t(1));
        QCOMPARE(steps.unexpected(), size_t(0));
        QCOMPARE(offer.name, name);
    }

    // A folder deleted since it was saved into: the dialogs open in
    // Documents, else in the home folder.
    void deletedFolderFallsBack() {
        const QString gone = home_ + "/gone";
        const QString documents = home_ + "/Documents";
        QVERIFY(QDir().mkpath(gone));
        QVERIFY(QDir().mkpath(documents));
        rememberSaveFolder(gone + "/x.csv");
        QVERIFY(QDir(gone).removeRecursively());
        const auto cancel = [](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); };
        QCOMPARE(open("CSV", cancel).folder, documents);
        QVERIFY(QDir(documents).removeRecursively());
        QCOMPARE(open("PNG", cancel).folder, home_);
    }

    // A name typed without its suffix gets it: saved as name.csv, fast,
    // not found missing after a dialog left open.
    void suffixAdded() {
        const QString folder = home_ + "/suffix";
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(open("CSV", [&](QWidget* modal) {
                    saveTo(modal, folder + "/plain");
                }).folder.size() > 0);
        QVERIFY(QFileInfo(folder + "/plain.csv").size() > 0);
        QVERIFY(!QFileInfo::exists(folder + "/plain"));
        QDir(folder).removeRecursively();
    }

    // The folder is one for all the dialogs: each opens where the one
    // before it saved.
    void oneFolderForAll() {
        QString previous = home_;
        for (const QString kind : {"CSV", "PNG", "PDF", "SVG", "chart PDF", "CSV"}) {
            const QString folder = home_ + "/chain-" + QString::number(qHash(previous));
            QVERIFY(QDir().mkpath(folder));
            rememberSaveFolder(previous + "/x");
            const Offer offer = open(kind, [&](QWidget* modal) {
                saveTo(modal, folder + "/f." + kind.right(3).toLower());
            });
            QCOMPARE(offer.folder, previous);
            previous = folder;
        }
    }

    // Qt's file dialog writes its history to a settings file when it is
    // destroyed: none may be left under the home or configuration folder.
    void noSettingsFile() {
        QVERIFY(open("CSV", [](QWidget* modal) {
                    static_cast<QDialog*>(modal)->reject();
                }).folder.size() > 0);
        QStringList settings;
        for (const QString& folder : {home_, qEnvironmentVariable("XDG_CONFIG_HOME")}) {
            QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                const QString file = files.next();
                if (!file.contains("/elsewhere-") && !file.contains("/chain-"))
                    settings.append(file);
            }
        }
        QCOMPARE(settings, QStringList());
    }

    // The CSV's offered name names the kind and the start values of the rows
    // shown, the values as numbers whatever their texts were, so that it is
    // short whatever was pasted; a run whose start text is no integer leaves
    // the rows, and so the name.
    void offeredCsvNameNamesTheRows_data() {
        QTest::addColumn<NamedRun>("run");
        const NamedRun runs[] = {
            {"root 2", "N21", "0", "1", "morvane-root2-0-1.csv"},
            {"phi, negative, hex", "N4", "-3", "$1F", "morvane-phi--3-31.csv"},
            {"leading spaces and zeros", "N61", " 5", "0007", "morvane-root6-5-7.csv"},
            {"hex, greatest and negated", "N31", "$7FFFFFFF", "-$FFFFFFFF",
             "morvane-root3-2147483647-1.csv"},
            {"the greatest values", "N21", "$7FFFFFFF", "2147483647",
             "morvane-root2-2147483647-2147483647.csv"},
            {"a 3 after 99,999 zeros", "N4", QString(99'999, u'0') + "3", "1",
             "morvane-phi-3-1.csv"},
        };
        for (const NamedRun& run : runs)
            QTest::newRow(run.tag) << run;
    }
    void offeredCsvNameNamesTheRows() {
        QFETCH(NamedRun, run);
        const auto cancel = [](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); };
        runFrom(*window, window->findChild<QAction*>(run.item), run.first, run.second);
        QCOMPARE(open("CSV", cancel).name, run.name);
        ReportRecorder reports;
        runFrom(*window, window->N41, QStringLiteral("x"), run.second);
        QCOMPARE(reports.texts.size(), 1);
        QCOMPARE(open("CSV", cancel).name, run.name);
    }
};

int main(int argc, char** argv) {
    // A home and configuration folder of the test's own, set before Qt
    // reads them.
    QTemporaryDir home(QDir::currentPath() + "/save-dialogs-home-XXXXXX");
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    QApplication application(argc, argv);
    TestSaveDialogs test(home.path());
    return QTest::qExec(&test, argc, argv);
}

#include "save_dialogs_test.moc"
