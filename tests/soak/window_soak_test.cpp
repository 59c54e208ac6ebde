// SPDX-License-Identifier: MIT
// A seeded monkey on the real window: runs of every kind, clear, typed keys of
// every class, pasted texts up to a megabyte, resizes and locale changes. After
// every action the list must hold exactly the rows the engine gives for the same
// texts and separator, the update bracket must be closed, and the heap must not
// grow from the first thousand actions to the last.
#include "common/error_report.h"
#include "morvane/number_text.h"
#include "morvane/row_list.h"
#include "morvane/sequence.h"
#include "morvane/utf8.h"
#include "window/run_commands.h"
#include "window/unit1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QStringView>
#include <QTest>

#include <malloc.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// From the AddressSanitizer run-time (GCC ships no header for it): the bytes
// the program holds, freed blocks in quarantine not counted.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

constexpr int actionCount = MORVANE_SOAK_ACTIONS;
constexpr std::uint64_t seed = 0x4d6f7276616e65; // "Morvane"
constexpr int memoryWindow = 1000;
constexpr std::size_t maxPasteBytes = 1 << 20;
// Heap growth allowed between the end of the first thousand actions and the
// end of the last. Qt's caches (glyphs, locales, layouts) still take some 5 MB
// in the second thousand and then stay flat within 1 MB; a leaked list of rows
// per run would pass this limit within a thousand actions.
constexpr std::size_t allowedHeapGrowth = 8 << 20;

struct Memory {
    std::size_t heapBytes = 0;
    std::size_t rssBytes = 0;
};

Memory measureMemory() {
    Memory memory;
#if defined(__SANITIZE_ADDRESS__)
    memory.heapBytes = __sanitizer_get_current_allocated_bytes();
#else
    malloc_trim(0);
    const struct mallinfo2 info = mallinfo2();
    memory.heapBytes = info.uordblks + info.hblkhd;
#endif
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (statm.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> fields = statm.readAll().split(' ');
        if (fields.size() > 1)
            memory.rssBytes = fields[1].toULongLong() * std::size_t(sysconf(_SC_PAGESIZE));
    }
    return memory;
}

QString megabytes(std::size_t bytes) {
    return QString::number(double(bytes) / (1 << 20), 'f', 2) + QStringLiteral(" MB");
}

// Counts what the window reports instead of showing a modal box, and keeps
// only the last text: the window tests' ReportRecorder keeps every one, which
// here would hold megabytes of pasted text.
class ReportCounter {
  public:
    ReportCounter()
        : previous_(setErrorReporter([this](QWidget*, const QString&, const QString& text) {
              ++count;
              last = text;
          })) {}
    ~ReportCounter() { setErrorReporter(previous_); }
    ReportCounter(const ReportCounter&) = delete;
    ReportCounter& operator=(const ReportCounter&) = delete;

    int count = 0;
    QString last;

  private:
    ErrorReporter previous_;
};

std::string utf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return {bytes.constData(), std::size_t(bytes.size())};
}

// Characters the key filter must drop, by class.
constexpr QStringView rejectedCharacters = u"abzAZ"      // Latin letters
                                           u"אבגשת"      // Hebrew letters
                                           u"٠٣۵०१"      // digits of other scripts
                                           u"-+ .,$xé€"; // signs, separators, others
constexpr std::array rejectedControlKeys = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape};
// Ctrl+letter arrives as a control character; V, C, X and Z are the edit
// shortcuts that must do nothing in the start fields. (Ctrl+H is the
// backspace character, which erases.)
constexpr std::array controlLetters = {Qt::Key_V, Qt::Key_C, Qt::Key_X, Qt::Key_Z,
                                       Qt::Key_A, Qt::Key_Y, Qt::Key_B, Qt::Key_M};
constexpr std::array editingKeys = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,
                                    Qt::Key_Right,     Qt::Key_Home,   Qt::Key_End};
constexpr std::array locales = {"en_US", "de_DE", "he_IL", "fr_FR", "ar_EG"};

class Monkey {
  public:
    Monkey(TForm1& window, std::mt19937_64& random) : window_(window), random_(random) {}

    // Performs one random action; returns a short description for failures.
    QString act() {
        const int roll = pick(100);
        if (roll < 24)
            return run(morvane::allSequenceKinds[pick(int(morvane::allSequenceKinds.size()))]);
        if (roll < 29)
            return clear();
        if (roll < 67)
            return typeKey();
        if (roll < 73)
            return retypeField(anyField(), 1 + pick(3));
        if (roll < 86)
            return paste();
        if (roll < 96)
            return resize();
        return changeLocale();
    }

    // The largest edit the monkey makes, a megabyte pasted over a megabyte, in
    // each field: a line edit's undo list keeps its capacity when it is
    // emptied, so this reserves up front what later edits reuse.
    void reserveLargestEdit() {
        QGuiApplication::clipboard()->setText(QString(qsizetype(maxPasteBytes), QChar(u'7')));
        for (QLineEdit* field : {window_.Edit1, window_.Edit2}) {
            for (int paste = 0; paste < 2; ++paste) {
                selectAll(field);
                QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
                QCoreApplication::processEvents();
            }
        }
    }

    // Brings the window to the same state by the same user actions, so that
    // heap figures taken here compare: short fields, an empty list, the
    // declared size and a short clipboard.
    void settle() {
        retypeField(window_.Edit1, 1);
        retypeField(window_.Edit2, 1);
        clear();
        QGuiApplication::clipboard()->setText(QStringLiteral("0"));
        window_.resize(1115, 786);
    }

    // The rows the engine leaves in its own list for the same commands.
    const morvane::RowList& expectedRows() const { return expected_; }
    int expectedReports() const { return expectedReports_; }
    const QString& expectedReport() const { return expectedReport_; }

  private:
    int pick(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
    QLineEdit* anyField() { return pick(2) ? window_.Edit1 : window_.Edit2; }

    QString run(morvane::TSequenceKind kind) {
        const char32_t separator = window_.decimalSeparator();
        if (auto error = morvane::RunSequence(kind, utf8(window_.Edit1->text()),
                                              utf8(window_.Edit2->text()), expected_, separator)) {
            ++expectedReports_;
            // Its control characters shown, as the window reports them.
            expectedReport_ = QString::fromStdString(
                morvane::visibleControls(morvane::errorReportText(error->message)));
        }
        (window_.*runCommand(kind).item)->trigger();
        return QStringLiteral("run %1").arg(QString::fromUtf8(morvane::kindName(kind).data()));
    }

    QString clear() {
        expected_.beginUpdate();
        expected_.clear();
        expected_.endUpdate();
        window_.N2->trigger();
        return QStringLiteral("clear");
    }

    QString typeKey() {
        QLineEdit* field = anyField();
        const QString before = field->text();
        const int selected = int(field->selectedText().size());
        switch (pick(5)) {
        case 0: {
            const char digit = char('0' + pick(10));
            QTest::keyClick(field, digit);
            if (field->text().size() != before.size() - selected + 1)
                return QStringLiteral("FAIL: digit %1 not inserted").arg(digit);
            return QStringLiteral("digit %1").arg(digit);
        }
        case 1: {
            const QChar character = rejectedCharacters.at(pick(int(rejectedCharacters.size())));
            const Qt::Key code = character.isLetter() || character.isDigit()
                                     ? Qt::Key(character.toUpper().unicode())
                                     : Qt::Key(character.unicode());
            QTest::sendKeyEvent(QTest::Click, field, code, QString(character), Qt::NoModifier);
            // A code point as a number: Qt 6.11 takes a char16_t as a character.
            const uint codePoint = character.unicode();
            return unchanged(field, before,
                             QStringLiteral("character U+%1").arg(codePoint, 4, 16, QChar(u'0')));
        }
        case 2: {
            const Qt::Key key = rejectedControlKeys[std::size_t(pick(rejectedControlKeys.size()))];
            QTest::keyClick(field, key);
            return unchanged(field, before, QStringLiteral("control key %1").arg(key, 0, 16));
        }
        case 3: {
            const Qt::Key key = controlLetters[std::size_t(pick(controlLetters.size()))];
            QTest::keyClick(field, key, Qt::ControlModifier);
            return unchanged(field, before, QStringLiteral("Ctrl+%1").arg(QChar(char16_t(key))));
        }
        default: {
            const Qt::Key key = editingKeys[std::size_t(pick(editingKeys.size()))];
            QTest::keyClick(field, key, pick(3) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
            return QStringLiteral("editing key %1").arg(key, 0, 16);
        }
        }
    }

    // Selects the whole field by keyboard and types digits over it.
    QString retypeField(QLineEdit* field, int digits) {
        selectAll(field);
        QString typed;
        for (int i = 0; i < digits; ++i)
            typed.append(QChar(char16_t(u'0' + pick(10))));
        QTest::keyClicks(field, typed);
        return field->text() == typed ? QStringLiteral("retype %1").arg(typed)
                                      : QStringLiteral("FAIL: retyping %1 left \"%2\"")
                                            .arg(typed, field->text().left(80));
    }

    static void selectAll(QLineEdit* field) {
        QTest::keyClick(field, Qt::Key_Home);
        QTest::keyClick(field, Qt::Key_End, Qt::ShiftModifier);
    }

    QString unchanged(QLineEdit* field, const QString& before, const QString& what) {
        return field->text() == before ? what
                                       : QStringLiteral("FAIL: %1 changed the field").arg(what);
    }

    // A text as a user might paste it: mostly short numbers, some out of range
    // or malformed, now and then a long run of digits or mixed text.
    QString pasteText() {
        switch (pick(10)) {
        case 0:
        case 1:
        case 2:
            return QString::number(std::uniform_int_distribution<int>(-60, 60)(random_));
        case 3:
            return QString::number(std::uniform_int_distribution<std::int32_t>()(random_));
        case 4:
            return QStringLiteral("$%1").arg(
                std::uniform_int_distribution<std::uint32_t>()(random_), 0, 16);
        case 5:
            return QString::number(std::uniform_int_distribution<std::int64_t>()(random_));
        case 6: {
            static const QString pieces[] = {
                QStringLiteral("  12"), QStringLiteral("12 "),  QStringLiteral("0x1F"),
                QStringLiteral("-0"),   QStringLiteral("+5"),   QStringLiteral("- 5"),
                QStringLiteral("abc"),  QStringLiteral("שלום"), QStringLiteral("1,000"),
                QStringLiteral("\t5"),  QStringLiteral("a\nb"), QStringLiteral("-$80000000")};
            return pieces[pick(std::size(pieces))];
        }
        default: {
            // Length log-uniform up to a megabyte.
            const double exponent = std::uniform_real_distribution<double>(0, 20)(random_);
            const auto length =
                std::min<std::size_t>(std::size_t(std::exp2(exponent)), maxPasteBytes);
            QString text(qsizetype(length), QChar(u'0'));
            const bool mixed = pick(2);
            for (QChar& character : text)
                character = mixed && pick(8) == 0 ? QChar(u"a א-+ ,٣"[pick(8)])
                                                  : QChar(char16_t(u'0' + pick(10)));
            return text;
        }
        }
    }

    QString paste() {
        QLineEdit* field = anyField();
        const QString text = pasteText();
        QGuiApplication::clipboard()->setText(text);
        // Mostly over the whole field, as a user does; a field never holds
        // more than a megabyte, the largest edit reserved up front.
        if (pick(4) != 0 || field->text().size() + text.size() > qsizetype(maxPasteBytes))
            selectAll(field);
        if (pick(4))
            QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        else
            field->paste(); // the context menu's Paste
        return QStringLiteral("paste of %1 characters").arg(text.size());
    }

    QString resize() {
        const int width = std::uniform_int_distribution<int>(200, 1700)(random_);
        const int height = std::uniform_int_distribution<int>(120, 1000)(random_);
        window_.resize(width, height);
        return QStringLiteral("resize to %1x%2").arg(width).arg(height);
    }

    QString changeLocale() {
        const QString name = QString::fromLatin1(locales[std::size_t(pick(locales.size()))]);
        QLocale::setDefault(QLocale(name));
        // What the system's settings change posts to the application.
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &change);
        return QStringLiteral("locale %1").arg(name);
    }

    TForm1& window_;
    std::mt19937_64& random_;
    morvane::RowList expected_;
    int expectedReports_ = 0;
    QString expectedReport_;
};

// Where the window's list differs from the engine's rows, or an empty string.
QString listDifference(const TForm1& window, const morvane::RowList& expected) {
    const auto& rows = expected.rows();
    const int count = window.FLV->rowCount();
    if (count != int(rows.size()))
        return QStringLiteral("%1 rows, the engine has %2").arg(count).arg(rows.size());
    for (int row = 0; row < count; ++row) {
        const QAbstractItemModel* cells = window.FLV->model();
        if (!cells->index(row, 0).data().toString().isEmpty())
            return QStringLiteral("row %1 has a caption").arg(row);
        for (int cell = 0; cell < 3; ++cell) {
            const QString want =
                std::size_t(cell) < rows[std::size_t(row)].size()
                    ? QString::fromStdString(rows[std::size_t(row)][std::size_t(cell)])
                    : QString();
            if (cells->index(row, cell + 1).data().toString() != want)
                return QStringLiteral("row %1 cell %2 is \"%3\", the engine has \"%4\"")
                    .arg(row)
                    .arg(cell + 1)
                    .arg(cells->index(row, cell + 1).data().toString().left(80), want.left(80));
        }
    }
    return {};
}

} // namespace

class TestWindowSoak : public QObject {
    Q_OBJECT
  private slots:
    void randomActions() {
#if defined(__SANITIZE_ADDRESS__)
        qInfo("soak: %d actions (fewer than the normal build's 10000: the sanitizers slow every "
              "allocation)",
              actionCount);
#else
        qInfo("soak: %d actions", actionCount);
#endif
        ReportCounter reports;
        TForm1 window;
        Form1 = &window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        std::mt19937_64 random(seed);
        Monkey monkey(window, random);
        monkey.reserveLargestEdit();
        QList<Memory> checkpoints;
        for (int action = 1; action <= actionCount; ++action) {
            const QString what = monkey.act();
            QCoreApplication::processEvents();
            const QString context = QStringLiteral("action %1 (%2)").arg(action).arg(what);
            QVERIFY2(!what.startsWith(QLatin1String("FAIL")), qPrintable(context));
            const QString difference = listDifference(window, monkey.expectedRows());
            QVERIFY2(difference.isEmpty(), qPrintable(context + QStringLiteral(": ") + difference));
            QVERIFY2(window.FLV->items().updateCount() == 0 && window.FLV->updatesEnabled(),
                     qPrintable(context + QStringLiteral(": update bracket left open")));
            QVERIFY2(reports.count == monkey.expectedReports() &&
                         reports.last == monkey.expectedReport(),
                     qPrintable(context + QStringLiteral(": error report differs")));
            if (action % memoryWindow == 0) {
                monkey.settle();
                QCoreApplication::processEvents();
                checkpoints.append(measureMemory());
            }
        }
        Form1 = nullptr;

        QStringList series;
        for (const Memory& memory : checkpoints)
            series.append(megabytes(memory.heapBytes));
        qInfo("soak: %lld runs reported an error", qlonglong(reports.count));
        qInfo("soak: heap in use after each thousand actions: %s",
              qPrintable(series.join(QStringLiteral(", "))));
        if (checkpoints.size() < 2)
            return;
        const Memory first = checkpoints.front();
        const Memory last = checkpoints.back();
        qInfo("soak: heap %s -> %s, resident %s -> %s", qPrintable(megabytes(first.heapBytes)),
              qPrintable(megabytes(last.heapBytes)), qPrintable(megabytes(first.rssBytes)),
              qPrintable(megabytes(last.rssBytes)));
        QVERIFY2(last.heapBytes <= first.heapBytes + allowedHeapGrowth,
                 "the heap grew between the first and the last thousand actions");
    }

    // A megabyte pasted over a megabyte used to stay in the field's undo
    // history, some 40 MB each time; small edits still undo.
    void pastesLeaveNoHistory() {
        TForm1 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QGuiApplication::clipboard()->setText(QString(qsizetype(maxPasteBytes), QChar(u'7')));
        const auto pasteOver = [&window] {
            window.Edit1->selectAll();
            QTest::keyClick(window.Edit1, Qt::Key_Insert, Qt::ShiftModifier);
            QCoreApplication::processEvents();
        };
        // A line edit's history list keeps its capacity when it is emptied:
        // the first megabyte over a megabyte reserves what every later one
        // reuses.
        pasteOver();
        pasteOver();
        QCOMPARE(window.Edit1->text().size(), qsizetype(maxPasteBytes));
        const Memory before = measureMemory();
        for (int paste = 0; paste < 10; ++paste)
            pasteOver();
        const Memory after = measureMemory();
        qInfo("ten pastes of a megabyte: heap %s -> %s", qPrintable(megabytes(before.heapBytes)),
              qPrintable(megabytes(after.heapBytes)));
        QVERIFY(after.heapBytes <= before.heapBytes + allowedHeapGrowth);

        QTest::keyClick(window.Edit2, Qt::Key_End);
        QTest::keyClicks(window.Edit2, QStringLiteral("25"));
        QCOMPARE(window.Edit2->text(), QStringLiteral("125"));
        window.Edit2->undo(); // the context menu's Undo
        QVERIFY(window.Edit2->text().size() < 3);
    }
};

QTEST_MAIN(TestWindowSoak)
#include "window_soak_test.moc"
