// SPDX-License-Identifier: MIT
#include "shell/startup.h"
#include "shell/startup_error.h"

#include <QRegularExpression>
#include <QTest>

#include <new>

namespace {

// Sets (or, for a null value, removes) an environment variable for one scope.
class ScopedVariable {
  public:
    // The initializers read the old state before the body changes anything. Only the pointer to
    // the name is kept, so the name must outlive the object, as the string literals used here do.
    ScopedVariable(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        // Null and empty differ here: a null value removes the variable, while QByteArray("") sets
        // it to an empty string.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // The flag is needed because qgetenv gives an empty result both for an unset variable and for
    // one set to nothing; without it, an unset variable would come back as an empty one.
    ~ScopedVariable() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

  private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

} // namespace

class StartupTest : public QObject {
    Q_OBJECT

  private slots:
    void missingDisplay_data() {
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QByteArray>("x11");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<bool>("missing");

        // Default-constructed and therefore null, which makes ScopedVariable remove the variable
        // rather than empty it.
        const QByteArray unset;
        QTest::newRow("nothing set") << unset << unset << unset << true;
        // The variable exists but names no display, which must count the same as not being set.
        QTest::newRow("empty DISPLAY") << unset << QByteArray("") << unset << true;
        QTest::newRow("default platform, X11") << unset << QByteArray(":0") << unset << false;
        QTest::newRow("default platform, Wayland") << unset << unset << QByteArray("wl-0") << false;
        QTest::newRow("xcb, X11") << QByteArray("xcb") << QByteArray(":1") << unset << false;
        // A session of the other kind does not help: xcb needs DISPLAY, whatever WAYLAND_DISPLAY
        // holds.
        QTest::newRow("xcb, only Wayland") << QByteArray("xcb") << unset << QByteArray("w") << true;
        QTest::newRow("wayland, only X11")
            << QByteArray("wayland") << QByteArray(":1") << unset << true;
        // The platforms in the list are alternatives: wayland has no display here, but xcb has :1,
        // so nothing is missing.
        QTest::newRow("fallback list reaches X11")
            << QByteArray("wayland;xcb") << QByteArray(":1") << unset << false;
        // What follows the colon is an option of the plugin, so the platform to check is plain
        // xcb.
        QTest::newRow("platform options")
            << QByteArray("xcb:nograb") << QByteArray(":1") << unset << false;
        QTest::newRow("offscreen needs no display")
            << QByteArray("offscreen") << unset << unset << false;
    }

    void missingDisplay() {
        QFETCH(QByteArray, platform);
        QFETCH(QByteArray, x11);
        QFETCH(QByteArray, wayland);
        QFETCH(bool, missing);

        // These three last until the slot returns, also when a failed check returns early, so no
        // row leaks its environment into the next.
        const ScopedVariable setPlatform("QT_QPA_PLATFORM", platform);
        const ScopedVariable setX11("DISPLAY", x11);
        const ScopedVariable setWayland("WAYLAND_DISPLAY", wayland);
        // The leading :: is needed, since the slot of the same name hides the function under test.
        const std::optional<QString> reason = ::missingDisplay();
        QCOMPARE(reason.has_value(), missing);
        if (reason) {
            QVERIFY(!reason->contains(u'\n'));
            QVERIFY(reason->contains(QLatin1String("no display")));
        }
    }

    // The texts are produced here, while the table is built; the test slot only matches them
    // against their patterns.
    void applicationErrorText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");

        const int line = __LINE__ + 1;
        const ThemeLoadError themeError(QStringLiteral("Unable to load style 'x.theme'"));
        // The step "x" is passed but absent from the pattern: an error that knows its own place is
        // reported with that place instead of the step.
        QTest::newRow("own error: kind, file, line and function")
            << ::applicationErrorText(themeError, QStringLiteral("Morvane"), QStringLiteral("x"))
            << QStringLiteral("^Exception ThemeLoadError in module Morvane at "
                              "startup_test\\.cpp:%1 \\(.*applicationErrorText_data.*\\)\\.\n"
                              "Unable to load style 'x\\.theme'$")
                   .arg(line);
        // This exception carries no place, so the step is reported. Its what() text has no final
        // stop, and the report adds one.
        QTest::newRow("foreign error: kind and start-up step")
            << ::applicationErrorText(std::bad_alloc(), QStringLiteral("morvane"),
                                      QStringLiteral("creating the main window"))
            << QStringLiteral("^Exception std::bad_alloc in module morvane while creating the "
                              "main window\\.\nstd::bad_alloc\\.$");
        QTest::newRow("message that ends in a stop keeps one")
            << ::applicationErrorText(std::runtime_error("Out of paper."),
                                      QStringLiteral("Morvane"), QStringLiteral("x"))
            << QStringLiteral("^Exception std::runtime_error in module Morvane while x\\.\n"
                              "Out of paper\\.$");
        // The overload without an exception object serves errors whose type is not known, so it
        // can give neither kind nor message.
        QTest::newRow("unknown error")
            << ::applicationErrorText(QStringLiteral("Morvane"),
                                      QStringLiteral("applying the theme"))
            << QStringLiteral("^Exception of an unknown kind in module Morvane while applying "
                              "the theme\\.\nUnknown error\\.$");
    }

    // The patterns are anchored at both ends, so extra text before or after the report fails too.
    // The actual text is printed on failure.
    void applicationErrorText() {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QVERIFY2(QRegularExpression(pattern).match(text).hasMatch(), qPrintable(text));
    }
};

// Runs on a QCoreApplication, so the test itself needs no display and its changes to the platform
// variables disturb no running GUI.
QTEST_GUILESS_MAIN(StartupTest)
#include "startup_test.moc"
