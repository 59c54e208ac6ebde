// SPDX-License-Identifier: MIT
#pragma once

#include "file_size_limit.h"
#include "modal_steps.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <sys/mount.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>

// The rows of a save that fails, for every suite that saves a file: where it
// fails (before the file is opened, or after: past the file-size limit, on a
// full device, at the rename over a target that is a mount point), over
// nothing or over an old file that must stay as it was. "full device" and
// "mount point" need the mount namespace of the test's own that the ctests
// named *_full_device run in (MORVANE_FULL_FOLDER names their small tmpfs);
// elsewhere they are skipped. The ctests named *_file_size_limit run the
// "full device" rows with a file-size limit of the whole run in place of the
// device (MORVANE_FULL_LIMIT set, MORVANE_FULL_FOLDER an ordinary folder).
namespace failing_save {

// The whole run is under a file-size limit that stands in for a full device.
inline bool limitStandsInForDevice() {
    return qEnvironmentVariableIsSet("MORVANE_FULL_LIMIT");
}

// One row: the save's target, what is there before it and how it fails.
struct Row {
    QString target; // in the row's folder; empty: the folder itself
    QByteArray old; // what the file held before; null: no file
    QString fault;  // "", "limit", "full" or "busy"
    QString reason; // the reason the box must give; empty: any
};

} // namespace failing_save

Q_DECLARE_METATYPE(failing_save::Row)

namespace failing_save {

inline void addColumns() {
    QTest::addColumn<Row>("save");
}

// Opened: only the rows that fail after the file was opened, under fileName.
enum class Rows : std::uint8_t { All, Opened };

// Each row's name starts with prefix.
inline void addRows(const QString& fileName, Rows rows = Rows::All, const QString& prefix = {}) {
    const QByteArray none;
    const QByteArray old("the old file\n");
    if (rows == Rows::All) {
        QTest::newRow(qPrintable(prefix + "missing folder"))
            << Row{"no-such-folder/" + fileName, none, "", qt_error_string(ENOENT)};
        QTest::newRow(qPrintable(prefix + "a folder")) << Row{"", none, "", ""};
    }
    QTest::newRow(qPrintable(prefix + "file-size limit, new file"))
        << Row{fileName, none, "limit", qt_error_string(EFBIG)};
    QTest::newRow(qPrintable(prefix + "file-size limit, over an old file"))
        << Row{fileName, old, "limit", qt_error_string(EFBIG)};
    if (limitStandsInForDevice())
        QTest::newRow(qPrintable(prefix + "whole run past its file-size limit, over an old file"))
            << Row{fileName, old, "full", qt_error_string(EFBIG)};
    else
        QTest::newRow(qPrintable(prefix + "full device, over an old file"))
            << Row{fileName, old, "full", qt_error_string(ENOSPC)};
    QTest::newRow(qPrintable(prefix + "rename refused, over an old file that is a mount point"))
        << Row{fileName, old, "busy", qt_error_string(EBUSY)};
    // A name too long for a temporary file named after it: the save takes
    // another way, which fails as cleanly. (Not for a save that writes only
    // to the name it offers.)
    if (rows == Rows::Opened)
        return;
    const QString longName = QString(250 - fileName.toUtf8().size(), u'n') + fileName;
    QTest::newRow(qPrintable(prefix + "file-size limit, over an old file of 250 bytes' name"))
        << Row{longName, old, "limit", qt_error_string(EFBIG)};
    QTest::newRow(qPrintable(prefix + "rename refused, over a mount point of 250 bytes' name"))
        << Row{longName, old, "busy", qt_error_string(EBUSY)};
}

} // namespace failing_save

// The file at path bound onto itself while this lives: it reads as before,
// but it is a mount point now, which rename() will not replace (EBUSY), as a
// file that a container or a bind mount puts in place. Only in a mount
// namespace of the test's own: no one else sees the mount.
class SelfBindMount {
  public:
    explicit SelfBindMount(const QString& path) : path_(QFile::encodeName(path)) {
        if (mount(path_.constData(), path_.constData(), nullptr, MS_BIND, nullptr) != 0)
            qFatal("cannot bind %s onto itself: %s", path_.constData(), strerror(errno));
    }
    ~SelfBindMount() { umount2(path_.constData(), MNT_DETACH); }
    SelfBindMount(const SelfBindMount&) = delete;
    SelfBindMount& operator=(const SelfBindMount&) = delete;

  private:
    QByteArray path_;
};

// One row's folder and old file, and its fault put in force around the save.
class FailingSave {
  public:
    explicit FailingSave(const failing_save::Row& row)
        : old_(row.old), fault_(row.fault), reason_(row.reason) {
        // Set only by the *_full_device and *_file_size_limit ctests; only
        // the first have a namespace to mount in.
        const QString device = qEnvironmentVariable("MORVANE_FULL_FOLDER");
        const bool namespaced = !device.isEmpty() && !failing_save::limitStandsInForDevice();
        const QString base = fault_ == "full"                  ? device
                             : fault_ == "busy" && !namespaced ? QString()
                                                               : QDir::currentPath();
        if (base.isEmpty())
            return;
        folder_ = std::make_unique<QTemporaryDir>(base + "/failing-save-XXXXXX");
        path_ = row.target.isEmpty() ? folder_->path() : folder_->filePath(row.target);
        if (!old_.isNull()) {
            QFile file(path_);
            if (!file.open(QIODevice::WriteOnly) || file.write(old_) != old_.size())
                qFatal("the old file could not be written");
        }
        before_ = entries();
    }

    // The current row of a table that addColumns made.
    static FailingSave ofTheRow() {
        QFETCH(failing_save::Row, save);
        return FailingSave(save);
    }

    // False when the row needs a full device or a namespace that is not there.
    bool ready() const { return folder_ && folder_->isValid(); }
    const QString& path() const { return path_; }
    // The save writes over an old file.
    bool overOldFile() const { return !old_.isNull(); }

    // The row's fault, in force while it lives.
    struct InForce {
        std::optional<FileSizeLimit> limit;
        std::optional<SelfBindMount> mountPoint;
    };
    std::unique_ptr<InForce> fault() const {
        auto inForce = std::make_unique<InForce>();
        if (fault_ == "limit")
            inForce->limit.emplace(1024);
        else if (fault_ == "busy")
            inForce->mountPoint.emplace(path_);
        return inForce;
    }

    // The step that answers the save-failure box: it must be the program's
    // one box (critical, right to left); its text goes to shown.
    static ModalSteps::Step boxStep(QString& shown) {
        return [&shown](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            QCOMPARE(box->icon(), QMessageBox::Critical);
            QCOMPARE(box->layoutDirection(), Qt::RightToLeft);
            shown = box->text();
            box->button(QMessageBox::Ok)->click();
        };
    }

    // The folder holds what it held before (no temporary file left, the old
    // file byte for byte), and the box said in Hebrew that the file was not
    // saved, naming it and the reason.
    void verify(const QString& shown) const {
        // Without the break opportunities the box puts into long runs.
        const QString boxText = QString(shown).remove(QChar(0x200B));
        QCOMPARE(entries(), before_);
        if (!old_.isNull()) {
            QFile file(path_);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), old_);
        }
        QVERIFY2(boxText.contains(QDir::toNativeSeparators(path_)), qPrintable(boxText));
        static const QRegularExpression hebrew("[\u05D0-\u05EA]");
        QVERIFY2(boxText.section('\n', 0, 0).contains(hebrew), qPrintable(boxText));
        static const QRegularExpression isolates("[\u200F\u2066-\u2069]");
        const QString shownReason = boxText.section('\n', 1).remove(isolates);
        QVERIFY2(reason_.isEmpty() ? shownReason.size() > 3 : shownReason == reason_,
                 qPrintable(boxText));
        QVERIFY2(!shownReason.contains("Unknown error"), qPrintable(boxText));
    }

  private:
    QStringList entries() const {
        return QDir(folder_->path())
            .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
    }

    QByteArray old_;
    QString fault_;
    QString reason_;
    std::unique_ptr<QTemporaryDir> folder_;
    QString path_;
    QStringList before_;
};
