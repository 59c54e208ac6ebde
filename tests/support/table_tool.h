// SPDX-License-Identifier: MIT
// morvane-table run from a window test, to compare the window with the tool.
// The test's target defines MORVANE_TABLE_PATH, the built tool.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

struct ToolRun {
    QByteArray out;
    int status = -1; // the exit status; -1 when the tool crashed or did not finish
};

// The tool's run for ARGS in the test's environment as it is now (the locale
// a LocaleSwitch set included).
inline ToolRun runTableTool(const QStringList& args) {
    QProcess tool;
    tool.start(QStringLiteral(MORVANE_TABLE_PATH), args);
    if (!tool.waitForFinished(60000)) {
        tool.kill();
        tool.waitForFinished();
        return {};
    }
    const bool exited = tool.exitStatus() == QProcess::NormalExit;
    return {tool.readAllStandardOutput(), exited ? tool.exitCode() : -1};
}
