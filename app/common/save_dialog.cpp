// SPDX-License-Identifier: MIT
#include "common/save_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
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

void keepDialogStateForThisRun() {
    // QFileDialog reads and writes "QtProject.conf" in the user's settings
    // folder whenever one is made or destroyed, whatever its options; only
    // the settings path decides where.
    static const QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/morvane-XXXXXX"));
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
