// SPDX-License-Identifier: MIT
#include "shell/startup.h"

#include "common/engine_text.h"
#include "common/message_box.h"
#include "common/screen_fit.h"
#include "common/system.h"
#include "common/translation.h"
#include "morvane/sequence.h"
#include "morvane/version.h"
#include "shell/deferred_icon_style.h"
#include "shell/startup_error.h"
#include "window/unit1.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QStyleFactory>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt ends the process with abort() when its platform plugin cannot reach the
// display (DISPLAY names a server that does not answer); exit with one line
// and status 1 instead of a core dump.
QtMessageHandler previousMessageHandler = nullptr;

void exitOnPlatformFailure(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "Morvane: cannot open a window: no display could be reached.\n");
        std::_Exit(1);
    }
    previousMessageHandler(type, context, message);
}

// Read by Qt's own PNG reader: QIcon::addFile asks the reader to guess the
// format, which loads every image-format plugin to ask each one.
QIcon mainIcon() {
    QIcon icon;
    for (const QString& name :
         {QStringLiteral(":/icons/morvane-16.png"), QStringLiteral(":/icons/morvane-32.png")}) {
        QImageReader reader(name, "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

void reportStartupFailure(const QString& text) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
    messageBox(QMessageBox::Critical, QStringLiteral("Application Error"), text, BoxWords::English)
        ->exec();
}

} // namespace

std::optional<QString> missingDisplay() {
    if (!morvane::system::displayFromEnvironment())
        return std::nullopt;
    const bool hasX = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool hasWayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    const QString requested = qEnvironmentVariable("QT_QPA_PLATFORM");
    // Qt tries a ";"-separated list in turn; ":" starts a platform's options.
    for (const QString& entry : requested.split(u';', Qt::SkipEmptyParts)) {
        const QString platform = entry.section(u':', 0, 0).trimmed();
        if ((platform == QLatin1String("xcb") && hasX) ||
            (platform.startsWith(QLatin1String("wayland")) && hasWayland) ||
            (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland"))))
            return std::nullopt;
    }
    if (requested.trimmed().isEmpty() && (hasX || hasWayland))
        return std::nullopt;
    return QStringLiteral("Morvane: cannot open a window: no display "
                          "(neither DISPLAY nor WAYLAND_DISPLAY is set).");
}

int Morvane(int& argc, char** argv, const QString& themesFolder) {
    morvane::system::restrictLibrarySearch();
    if (const std::optional<QString> reason = missingDisplay()) {
        std::fprintf(stderr, "%s\n", qPrintable(*reason));
        return 1;
    }

    previousMessageHandler = qInstallMessageHandler(exitOnPlatformFailure);
    QApplication application(argc, argv);
    qInstallMessageHandler(previousMessageHandler);

    loadQtHebrew(application);
    // The style the platform gives (or -style, QT_STYLE_OVERRIDE), the bars'
    // extension icons read when first drawn.
    QApplication::setStyle(
        new DeferredIconStyle(QStyleFactory::create(QApplication::style()->name())));
    keepWindowsOnScreen(application);
    QApplication::setApplicationName(QStringLiteral("Morvane"));
    QApplication::setApplicationVersion(fromEngineText(morvane::version));
    // The taskbar entry: docks match the window to the desktop file by this
    // name (Wayland app_id, X11 window class "Morvane") and show its name and
    // icon. The display name stays unset: Qt would append it to the window's
    // Hebrew title.
    QApplication::setDesktopFileName(QStringLiteral(MORVANE_APP_ID));
    QApplication::setWindowIcon(mainIcon());

    const QString moduleName = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName();
    QString step = QStringLiteral("applying the theme");
    try {
        ThemeRegistry themes(themesFolder);
        trySetTheme(themes, QStringLiteral("Aqua Graphite"), true);
        step = QStringLiteral("creating the main window");
        Form1 = new TForm1;
        themes.applyActive(Form1);
    } catch (const std::exception& error) {
        reportStartupFailure(applicationErrorText(error, moduleName, step));
        return 1;
    } catch (...) {
        reportStartupFailure(applicationErrorText(moduleName, step));
        return 1;
    }

    Form1->showMaximized();
    QApplication::exec();

    delete Form1;
    Form1 = nullptr;
    morvane::releaseTermStore(); // so that leak checkers see nothing of ours
    return 0;
}
