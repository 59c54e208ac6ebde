// SPDX-License-Identifier: MIT
#include "common/save_dialog.h"

#include "common/system.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

QString& lastFolder() {
    static QString folder;
    return folder;
}

} // namespace

QString saveFolder() {
    if (!lastFolder().isEmpty() && QFileInfo(lastFolder()).isDir())
        return lastFolder();
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

void rememberSaveFolder(const QString& filePath) {
    lastFolder() = filePath.isEmpty() ? QString() : QFileInfo(filePath).absolutePath();
}

void removeLeftDialogState() {
    // A run that was killed leaves its folder: one named after a process
    // that is gone is removed. (A process of another user that reuses the
    // number keeps it for a while: the folder is then not ours to judge.)
    const QDir temp(QDir::tempPath());
    static const QRegularExpression name(QStringLiteral("^morvane-dialogs-(\\d+)-\\w+$"));
    for (const QFileInfo& left :
         temp.entryInfoList({QStringLiteral("morvane-dialogs-*")}, QDir::Dirs | QDir::Hidden)) {
        const QRegularExpressionMatch match = name.match(left.fileName());
        bool number = false;
        const qint64 pid = match.captured(1).toLongLong(&number);
        if (!match.hasMatch() || !number || pid <= 0 || left.isSymLink() ||
            !morvane::system::ownedByThisUser(left) || !morvane::system::processIsGone(pid))
            continue;
        QDir(left.filePath()).removeRecursively();
    }
}

void keepDialogStateForThisRun() {
    // QFileDialog reads and writes "QtProject.conf" in the user's settings
    // folder whenever one is made or destroyed, whatever its options; only
    // the settings path decides where. The folder is named after this
    // process, so that the next run can tell a folder whose run was killed.
    static const QTemporaryDir folder = [] {
        removeLeftDialogState();
        return QTemporaryDir(
            QDir::tempPath() +
            QStringLiteral("/morvane-dialogs-%1-XXXXXX").arg(QCoreApplication::applicationPid()));
    }();
    static const bool pointed = [] {
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, folder.path());
        return true;
    }();
    Q_UNUSED(pointed);
}

QString askSaveFileName(QWidget* owner, const QString& caption, const QString& baseName,
                        const QString& filterName, const QString& suffix) {
    keepDialogStateForThisRun();
    QFileDialog dialog(owner);
    // Qt's own dialog everywhere: in Hebrew, right to left, and with no
    // desktop's file chooser keeping its recent files. (Set first: it
    // decides how the dialog is made.)
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowTitle(caption);
    dialog.setDirectory(saveFolder());
    dialog.setNameFilter(QStringLiteral("%1 (*.%2)").arg(filterName, suffix));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(baseName + QLatin1Char('.') + suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    QString path = dialog.selectedFiles().constFirst();
    rememberSaveFolder(path);
    return path;
}
