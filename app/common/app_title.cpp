// SPDX-License-Identifier: MIT
#include "common/app_title.h"

#include <QCoreApplication>
#include <QFileInfo>

// Reduces a path to a title: "/opt/MORVANE.Bin.exe" becomes "MORVANE", then "Morvane".
QString applicationTitle(const QString& executablePath) {
    QString name = QFileInfo(executablePath).fileName();
    // Without a dot the whole name stays; a name starting with one gives an empty title.
    name.truncate(name.indexOf(QLatin1Char('.')) < 0 ? name.size()
                                                     : name.indexOf(QLatin1Char('.')));
    return name.left(1) + name.mid(1).toLower();
}

QString runningApplicationTitle() {
    return applicationTitle(QCoreApplication::applicationFilePath());
}
