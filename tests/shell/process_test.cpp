// SPDX-License-Identifier: MIT
// Whole-process tests: the real programs on an X server (Xvfb) with a window
// manager (openbox), watched and closed from outside as a user would. Run
// through scripts/x-session, which starts both; without a display the test
// reports itself skipped (exit status 77).
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdio>

namespace {

// waitForWindow matches whole titles, so this text has to equal the window's caption to the
// letter.
QString mainWindowTitle() {
    return QStringLiteral("חישוב יחסי גדילה דינאמיים");
}

// Returns what the tool printed, without the newline at its end. A tool that cannot start or hangs
// for a minute is not reported: its caller sees empty or partial output, which the window search
// takes as nothing found yet.
QString runTool(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(60000))
        tool.kill();
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// The id of the visible window whose whole title is title, or "" once the
// time is up. The deadline only bounds a hang: a loaded machine may take a
// long time to start a program.
QString waitForWindow(const QString& title, int timeoutMs = 120000) {
    // xdotool reads the name as a regular expression that may match anywhere in a title. Without
    // the anchors a search for "Error" would also find "Application Error", and the escape keeps
    // special characters in a title literal.
    const QString pattern = QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$');
    QElapsedTimer clock;
    clock.start();
    // The search comes before the clock is looked at, so a timeout of 0 still makes one search.
    // windowShown depends on that.
    do {
        const QString found = runTool(QStringLiteral("xdotool"),
                                      {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                       QStringLiteral("--name"), pattern});
        // xdotool prints one id to a line; the first is taken if several windows share the title.
        if (!found.isEmpty())
            return found.section(u'\n', 0, 0);
        QThread::msleep(100);
    } while (clock.elapsed() < timeoutMs);
    return {};
}

// Looks once and does not wait, so it tells about this moment only. The tests call it after
// another window has appeared, when the program has got as far as they want to examine.
bool windowShown(const QString& title) {
    return !waitForWindow(title, 0).isEmpty();
}

QString windowProperty(const QString& window, const QString& property) {
    return runTool(QStringLiteral("xprop"), {QStringLiteral("-id"), window, property});
}

// Asks the window manager to close the window, as the title bar's close button does.
void closeWindow(const QString& window) {
    // xdotool gives the id in decimal and it is passed on in hexadecimal: 4194307 becomes
    // 0x400003.
    runTool(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"),
                                       QStringLiteral("0x%1").arg(window.toULongLong(), 0, 16)});
}

// Takes the whole screen, window frames included. The pictures are for people to look at, so a
// failure here does not fail the test.
void screenshot(const QString& name) {
    QDir().mkpath(QStringLiteral(MORVANE_ARTIFACTS));
    runTool(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                       QStringLiteral(MORVANE_ARTIFACTS "/%1.png").arg(name)});
}

// A program started for one test; leak reports of the libraries underneath
// (fontconfig, X11, the GL stack) are suppressed, ours are not.
struct Program {
    QProcess process;

    explicit Program(
        const QString& path, const QStringList& arguments = {},
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        // Works on a copy, so the caller's environment stays as it was, but an LSAN_OPTIONS
        // already in it is replaced and not extended.
        QProcessEnvironment withSuppressions = environment;
        withSuppressions.insert(
            QStringLiteral("LSAN_OPTIONS"),
            QStringLiteral("suppressions=" LSAN_SUPPRESSIONS ":print_suppressions=0"));
        process.setProcessEnvironment(withSuppressions);
        process.start(path, arguments);
    }
    // A failed QVERIFY returns from the test at once, perhaps with the program still running.
    // Killing it here keeps its windows from being found by the next test's search.
    ~Program() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
    bool finished() { return process.waitForFinished(120000); }
    // Reading drains the buffer, so a second call gives just what has arrived since. Tests that
    // need the text more than once keep it in a variable.
    QString errors() { return QString::fromLocal8Bit(process.readAllStandardError()); }
};

} // namespace

class ProcessTest : public QObject {
    Q_OBJECT

  private slots:
    void normalStartAndClose() {
        Program morvane(QStringLiteral(MORVANE_PROGRAM));
        const QString window = waitForWindow(mainWindowTitle());
        QVERIFY2(!window.isEmpty(), qPrintable(morvane.errors()));
        // The program shows this dialog before its main window when the theme is missing.
        QVERIFY2(!windowShown(QStringLiteral("Error")), "the theme was not found");
        screenshot(QStringLiteral("normal-start"));

        // What docks and task switchers go by: the class, the icon, maximized.
        QVERIFY(windowProperty(window, QStringLiteral("WM_CLASS"))
                    .endsWith(QLatin1String("\"Morvane\", \"Morvane\"")));
        // xprop heads each image of the property with its size, so these lines show that both
        // sizes were handed over.
        const QString icons = windowProperty(window, QStringLiteral("_NET_WM_ICON"));
        QVERIFY(icons.contains(QLatin1String("Icon (16 x 16)")));
        QVERIFY(icons.contains(QLatin1String("Icon (32 x 32)")));
        QVERIFY(windowProperty(window, QStringLiteral("_NET_WM_STATE"))
                    .contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_VERT")));
        QVERIFY(windowProperty(window, QStringLiteral("_NET_WM_NAME"))
                    .endsWith(mainWindowTitle() + u'"'));

        // The window's properties are read above, since the window is gone after this.
        closeWindow(window);
        QVERIFY(morvane.finished());
        const QString errors = morvane.errors();
        QCOMPARE(morvane.process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(morvane.process.exitCode() == 0, qPrintable(errors));
        // The exit code alone is not enough, because some sanitizers can report a problem and let
        // the program end with 0.
        QVERIFY2(!errors.contains(QLatin1String("Sanitizer")), qPrintable(errors));
    }

    void brokenThemeEndsStartup() {
        QTemporaryDir themes;
        QFile broken(themes.filePath(QStringLiteral("broken.theme")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // The header and the name are well formed; the style sheet breaks off inside a block, so
        // the fault lies in the sheet alone.
        broken.write("Morvane Theme 1\nName: Aqua Graphite\n\nQMenuBar { color:");
        // Closed before the program starts, so that the text has left the buffer and is there to
        // be read.
        broken.close();

        // The folder is declared before the program, so the program is destroyed first and does
        // not lose its themes while running.
        Program morvane(QStringLiteral(MORVANE_WITH_THEMES), {themes.path()});
        const QString box = waitForWindow(QStringLiteral("Application Error"));
        QVERIFY2(!box.isEmpty(), qPrintable(morvane.errors()));
        QVERIFY(!windowShown(mainWindowTitle()));
        screenshot(QStringLiteral("application-error"));

        closeWindow(box);
        QVERIFY(morvane.finished());
        const QString errors = morvane.errors();
        QCOMPARE(morvane.process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(morvane.process.exitCode() == 1, qPrintable(errors));
        // With the multiline option ^ matches at the start of a later line too, so other output
        // may come before the message. The line number is left open, so edits to
        // theme_registry.cpp do not break the test.
        QVERIFY2(QRegularExpression(
                     QStringLiteral("^Exception ThemeLoadError in module morvane-with-themes "
                                    "at theme_registry\\.cpp:\\d+ \\(.*discover.*\\)\\.\n"
                                    "Unable to load style 'broken\\.theme'\n"),
                     QRegularExpression::MultilineOption)
                     .match(errors)
                     .hasMatch(),
                 qPrintable(errors));
    }

    void missingThemeAsksThenGoesOn() {
        QTemporaryDir noThemes;
        Program morvane(QStringLiteral(MORVANE_WITH_THEMES), {noThemes.path()});
        const QString dialog = waitForWindow(QStringLiteral("Error"));
        QVERIFY2(!dialog.isEmpty(), qPrintable(morvane.errors()));
        QVERIFY2(!windowShown(mainWindowTitle()), "the dialog comes before the main window");
        screenshot(QStringLiteral("theme-not-found"));

        // Closing the dialog is the answer that lets start-up go on to the main window.
        closeWindow(dialog);
        const QString window = waitForWindow(mainWindowTitle());
        QVERIFY(!window.isEmpty());
        screenshot(QStringLiteral("default-look"));
        closeWindow(window);
        QVERIFY(morvane.finished());
        QCOMPARE(morvane.process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(morvane.process.exitCode() == 0, qPrintable(morvane.errors()));
    }

    void noDisplay_data() {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("lastLine");

        // The null string stands for a DISPLAY that is not set; noDisplay tells it from a named
        // display with isNull.
        QTest::newRow("no display named") << QString() << "no display (neither DISPLAY nor";
        QTest::newRow("display that does not answer") << ":4097"
                                                      << "no display could be reached";
    }

    void noDisplay() {
        QFETCH(QString, display);
        QFETCH(QString, lastLine);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The test itself runs with a display, and the program would inherit it. A platform set
        // from outside could also change which display is looked for.
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (!display.isNull())
            environment.insert(QStringLiteral("DISPLAY"), display);
        Program morvane(QStringLiteral(MORVANE_PROGRAM), {}, environment);
        QVERIFY(morvane.finished());
        const QString errors = morvane.errors();
        QCOMPARE(morvane.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(morvane.process.exitCode(), 1);
        const QStringList lines = errors.trimmed().split(u'\n');
        QVERIFY2(lines.constLast().startsWith(QLatin1String("Morvane: ")) &&
                     lines.constLast().contains(lastLine),
                 qPrintable(errors));
        // With no display named the message has to be the whole output. In the other case further
        // lines may come before it, so just the last one is checked.
        if (display.isNull())
            QCOMPARE(lines.size(), 1);
    }
};

int main(int argc, char* argv[]) {
    // True for an unset variable as well as for an empty one.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::puts("SKIPPED: needs an X server: run it through scripts/x-session");
        return 77;
    }
    // The test opens no window of its own, so an application without a GUI is enough.
    QCoreApplication application(argc, argv);
    ProcessTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "process_test.moc"
