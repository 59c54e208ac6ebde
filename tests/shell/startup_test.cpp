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
    // The old state is read in the initializers, before the body changes the variable. The name is
    // kept as a pointer, so it has to outlive the object, as the string literals passed here do.
    ScopedVariable(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedVariable() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

  private:
    const char* name_;
    // Kept apart from old_, because a variable that was set but empty must come back as empty and
    // not be removed.
    bool had_;
    QByteArray old_;
};

// The variables that name the platform and the displays (unset: not set at
// all), and whether the display is then missing.
constexpr const char* unset = nullptr;
struct DisplayVariables {
    const char* tag;
    const char* platform;
    const char* x11;
    const char* wayland;
    bool missing;
};

} // namespace

// Has to stand in the global namespace and before the type's first use in addColumn and QFETCH.
Q_DECLARE_METATYPE(DisplayVariables)

class StartupTest : public QObject {
    Q_OBJECT

  private slots:
    void missingDisplay_data() {
        QTest::addColumn<DisplayVariables>("variables");
        // An empty DISPLAY counts as none. A platform that is named looks for its own display
        // only, so xcb is not helped by Wayland, while in a list such as "wayland;xcb" one entry
        // that finds its display is enough.
        const DisplayVariables rows[] = {
            {"nothing set", unset, unset, unset, true},
            {"empty DISPLAY", unset, "", unset, true},
            {"default platform, X11", unset, ":0", unset, false},
            {"default platform, Wayland", unset, unset, "wl-0", false},
            {"xcb, X11", "xcb", ":1", unset, false},
            {"xcb, only Wayland", "xcb", unset, "w", true},
            {"wayland, only X11", "wayland", ":1", unset, true},
            {"fallback list reaches X11", "wayland;xcb", ":1", unset, false},
            {"platform options", "xcb:nograb", ":1", unset, false},
            {"offscreen needs no display", "offscreen", unset, unset, false},
        };
        for (const DisplayVariables& row : rows)
            QTest::newRow(row.tag) << row;
    }

    void missingDisplay() {
        QFETCH(DisplayVariables, variables);

        // A null pointer gives a null QByteArray, which removes the variable, while "" gives an
        // empty one, which sets it to nothing. The three objects have names so that they last
        // until the test returns.
        const ScopedVariable setPlatform("QT_QPA_PLATFORM", QByteArray(variables.platform));
        const ScopedVariable setX11("DISPLAY", QByteArray(variables.x11));
        const ScopedVariable setWayland("WAYLAND_DISPLAY", QByteArray(variables.wayland));
        // Inside the class the plain name means this slot, so the function under test needs the
        // leading colons; the same goes for applicationErrorText below.
        const std::optional<QString> reason = ::missingDisplay();
        QCOMPARE(reason.has_value(), variables.missing);
        if (reason) {
            QVERIFY(!reason->contains(u'\n'));
            QVERIFY(reason->contains(QLatin1String("no display")));
        }
    }

    void applicationErrorText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");

        // The error is expected to name the place where it was constructed, so the next line has
        // to stay directly below this one.
        const int line = __LINE__ + 1;
        const ThemeLoadError themeError(QStringLiteral("Unable to load style 'x.theme'"));
        QTest::newRow("own error: kind, file, line and function")
            << ::applicationErrorText(themeError, QStringLiteral("Morvane"), QStringLiteral("x"))
            << QStringLiteral("^Exception ThemeLoadError in module Morvane at "
                              "startup_test\\.cpp:%1 \\(.*applicationErrorText_data.*\\)\\.\n"
                              "Unable to load style 'x\\.theme'$")
                   .arg(line);
        // An error of a foreign type carries no place, so the text names the step that was under
        // way, and a full stop is added to its message.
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
        // This overload takes no error object, for something thrown whose type is not known.
        QTest::newRow("unknown error")
            << ::applicationErrorText(QStringLiteral("Morvane"),
                                      QStringLiteral("applying the theme"))
            << QStringLiteral("^Exception of an unknown kind in module Morvane while applying "
                              "the theme\\.\nUnknown error\\.$");
    }

    void applicationErrorText() {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        // The texts were already built in the data function, which is why the first pattern
        // expects applicationErrorText_data as the function.
        QVERIFY2(QRegularExpression(pattern).match(text).hasMatch(), qPrintable(text));
    }
};

// Runs without a GUI application, so changing the display variables does not disturb the test
// itself.
QTEST_GUILESS_MAIN(StartupTest)
#include "startup_test.moc"
