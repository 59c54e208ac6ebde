// SPDX-License-Identifier: MIT
// The list and the chart on paper: every row's texts and the captions on
// every page, whole rows to a page, the page numbers; Ctrl+P and the print
// dialog writing the PDF, and a PDF that cannot be written.
#include "chart/convergence_window.h"
#include "common/kind_presentation.h"
#include "common/save_dialog.h"
#include "failing_save.h"
#include "locale_switch.h"
#include "modal_steps.h"
#include "window_fixture.h"

#include "morvane/table_text.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSize>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

namespace {

// What a poppler tool prints for a PDF, or an empty text when it failed.
QString poppler(const QString& tool, const QStringList& args) {
    if (QStandardPaths::findExecutable(tool).isEmpty())
        return QString();
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of each page of a PDF, laid out as on paper (pdftotext -layout),
// without the direction marks pdftotext puts around each run.
QStringList pagesOf(const QString& pdf) {
    static const QRegularExpression marks("[\u202A-\u202E\u2066-\u2069]");
    QStringList pages = poppler("pdftotext", {"-layout", pdf, "-"}).remove(marks).split('\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The words of a page: what stands between spaces, line by line.
QStringList wordsOf(const QString& page) {
    return page.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
}

// Only the letters and digits of a text.
QString lettersOf(const QString& text) {
    static const QRegularExpression other("[^\\p{L}\\p{N}]");
    return QString(text).remove(other);
}

// A PDF's words with their boxes (pdftotext -bbox), in points from the
// page's top left corner, page by page.
struct PrintedWord {
    QRectF box;
    QString text;
};
struct PrintedPage {
    QSizeF size;
    QList<PrintedWord> words;
};
QList<PrintedPage> boxesOf(const QString& pdf) {
    static const QRegularExpression marks("[\u200E\u200F\u202A-\u202E\u2066-\u2069]");
    static const QRegularExpression tag(
        R"re(<page width="([\d.]+)" height="([\d.]+)">|)re"
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    QList<PrintedPage> pages;
    const QString html = poppler("pdftotext", {"-bbox", pdf, "-"});
    for (const QRegularExpressionMatch& match : tag.globalMatch(html)) {
        if (!match.captured(1).isEmpty()) {
            pages.append({QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()), {}});
        } else if (!pages.isEmpty()) {
            const QRectF box(QPointF(match.captured(3).toDouble(), match.captured(4).toDouble()),
                             QPointF(match.captured(5).toDouble(), match.captured(6).toDouble()));
            pages.last().words.append({box, match.captured(7).remove(marks).replace("&amp;", "&")});
        }
    }
    return pages;
}

// The words' texts one after another, from the rightmost word leftward.
QString readFromTheRight(QList<PrintedWord> words) {
    std::sort(words.begin(), words.end(), [](const PrintedWord& a, const PrintedWord& b) {
        return a.box.center().x() > b.box.center().x();
    });
    QString read;
    for (const PrintedWord& word : words)
        read += word.text;
    return read;
}

// A row's text (a ratio, or a formula's line) that reaches down to the page's
// number, or an empty text. The number's line is the page's lowest with
// Hebrew letters (pdftotext gives each letter of a Hebrew word as a word of
// its own there).
QString rowTextOverFoot(const PrintedPage& page) {
    static const QRegularExpression hebrew("\\p{Hebrew}");
    static const QRegularExpression rowText("\\+|^-?\\d+[.,]\\d{19}$");
    qreal footCentre = 0;
    for (const PrintedWord& word : page.words)
        if (word.text.contains(hebrew))
            footCentre = std::max(footCentre, word.box.center().y());
    qreal footTop = page.size.height();
    for (const PrintedWord& word : page.words)
        if (word.text.contains(hebrew) && qAbs(word.box.center().y() - footCentre) < 2)
            footTop = std::min(footTop, word.box.top());
    for (const PrintedWord& word : page.words)
        if (word.text.contains(rowText) && word.box.bottom() > footTop)
            return word.text;
    return QString();
}

// A run in a numeric locale from a menu item, and the fewest pages its
// printout takes.
struct PrintedRun {
    const char* tag;
    const char* locale;
    QString item;
    QString first;
    QString second;
    int minPages;
};

bool havePoppler() {
    return !QStandardPaths::findExecutable("pdftotext").isEmpty();
}

} // namespace

Q_DECLARE_METATYPE(PrintedRun)

class TestPrintout : public QObject {
    Q_OBJECT
    ShownWindow window;
    std::unique_ptr<QTemporaryDir> folder;

    // Prints the list as a PDF to path, on the paper when one is given;
    // false when the printing could not begin or end.
    bool printList(const QString& path, std::optional<QPageSize::PageSizeId> paper = {}) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        if (paper)
            printer.setPageSize(QPageSize(*paper));
        QPainter painter;
        if (!painter.begin(&printer))
            return false;
        window->listPrintout().paint(painter, printer);
        return painter.end();
    }

  private slots:
    void initTestCase() {
        if (!havePoppler()) {
            SKIP_OR_FAIL_UNDER_CI(
                "pdftotext is not installed (scripts/bootstrap test installs poppler-utils)");
        }
    }
    void init() {
        qputenv("LC_ALL", "C.UTF-8");
        window = showWindow();
        window->FLV->setFocus();
        folder = std::make_unique<QTemporaryDir>(QDir::currentPath() + "/printout-XXXXXX");
        rememberSaveFolder(folder->filePath("x"));
    }
    void cleanup() {
        window.reset();
        folder.reset();
    }

    // Printed on a PDF printer: each page has the title, the three captions
    // and its page number of all; every row's three texts stand on one page,
    // in the list's order, a formula broken after a "+" joined again.
    void everyRowOnPaper_data() {
        QTest::addColumn<PrintedRun>("run");
        const PrintedRun runs[] = {
            {"phi, 91 rows", "C.UTF-8", "N4", "0", "1", 2},
            {"root 6, long formulas", "C.UTF-8", "N61", "0", "1", 1},
            {"root 2, comma separator", "de_DE.UTF-8", "N21", "3", "7", 1},
            {"failed division", "C.UTF-8", "N4", "-1", "1", 1},
        };
        for (const PrintedRun& run : runs)
            QTest::newRow(run.tag) << run;
    }
    void everyRowOnPaper() {
        QFETCH(PrintedRun, run);
        ReportRecorder reports;
        {
            const LocaleSwitch switched(run.locale, window.get());
            runFrom(*window, window->findChild<QAction*>(run.item), run.first, run.second);
        }

        const QString pdf = folder->filePath("list.pdf");
        QVERIFY(printList(pdf));
        // MORVANE_KEEP_PRINTOUT=FOLDER keeps each row's PDF there, to look at.
        if (qEnvironmentVariableIsSet("MORVANE_KEEP_PRINTOUT"))
            QFile::copy(pdf, qEnvironmentVariable("MORVANE_KEEP_PRINTOUT") + "/" +
                                 QTest::currentDataTag() + ".pdf");

        // pdftotext reorders the numbers and brackets inside Hebrew lines:
        // the title and the page number are compared by their letters and
        // digits alone.
        const QStringList pages = pagesOf(pdf);
        QVERIFY2(pages.size() >= run.minPages, qPrintable(QString::number(pages.size())));
        const QString title = lettersOf(window->listPrintout().title());
        QVERIFY(title.startsWith(lettersOf(kindCaption(window->listedRun().value().kind))));
        for (int page = 0; page < pages.size(); ++page) {
            const QString& text = pages[page];
            const QStringList words = wordsOf(text);
            QVERIFY2(lettersOf(text).startsWith(title), qPrintable(text));
            for (const auto& caption : morvane::columnCaptions)
                QVERIFY2(
                    text.contains(QString::fromUtf8(caption.data(), qsizetype(caption.size()))),
                    qPrintable(text));
            QVERIFY2(lettersOf(text).endsWith(lettersOf(
                         QStringLiteral("עמוד %1 מתוך %2").arg(page + 1).arg(pages.size()))),
                     qPrintable(text));
        }
        // Each row whole on one page, in the list's order. Read from the
        // left, as in the window, a row is its ratio, its term, its
        // formula's first line, then the formula's further lines, each line
        // but the last ending in "+". Rows stand under the captions, whose
        // last word from the left is the formula's.
        const QString lastCaption = QString::fromUtf8(morvane::columnCaptions[2].data(),
                                                      qsizetype(morvane::columnCaptions[2].size()))
                                        .section(u' ', -1);
        int page = 0;
        QStringList words = wordsOf(pages[0]);
        qsizetype at = words.indexOf(lastCaption) + 1;
        for (int row = 0; row < window->FLV->rowCount(); ++row) {
            const QStringList cells = rowTexts(*window, row);
            if (cells[1].isEmpty()) { // a failed division: an empty row
                QCOMPARE(cells, QStringList({"", "", ""}));
                continue;
            }
            qsizetype term = words.indexOf(cells[1], at);
            while (term < 0 && page + 1 < pages.size()) {
                words = wordsOf(pages[++page]);
                term = words.indexOf(cells[1], words.indexOf(lastCaption) + 1);
            }
            const QString where =
                QString("row %1 (%2) on page %3").arg(row + 1).arg(cells[1]).arg(page + 1);
            QVERIFY2(term > 0 && term + 1 < words.size(), qPrintable(where + " not found"));
            QCOMPARE(words[term - 1], cells[0]);
            QString formula = words[term + 1];
            at = term + 2;
            while (formula.endsWith('+') && at < words.size())
                formula += words[at++];
            QVERIFY2(formula == cells[2], qPrintable(where + ": " + formula));
        }
    }

    // The title's brackets are on paper the characters they are: the "(" that
    // opens the kind's bracketed word stands at its right (where right to
    // left reading meets it first), the ")" at its left, so that copying and
    // a search meet "(פיבונאצי)", not ")פיבונאצי(". (pdftotext's own order
    // puts a bracket after a number with the number: "שורש ( 2פל)".)
    void titleBracketsAreTheirCharacters_data() {
        QTest::addColumn<QString>("item");
        QTest::newRow("phi") << "N4";
        QTest::newRow("root 2") << "N21";
        QTest::newRow("root 4") << "N41";
    }
    void titleBracketsAreTheirCharacters() {
        QFETCH(QString, item);
        runFrom(*window, window->findChild<QAction*>(item));
        const QString caption = kindCaption(window->listedRun().value().kind);
        const QString bracketed = caption.mid(caption.indexOf('('));
        const QString pdf = folder->filePath("title.pdf");
        QVERIFY(printList(pdf));
        const QList<PrintedPage> pages = boxesOf(pdf);
        QVERIFY(!pages.isEmpty());
        qreal titleLine = pages[0].size.height();
        for (const PrintedWord& word : pages[0].words)
            titleLine = std::min(titleLine, word.box.center().y());
        QList<PrintedWord> title;
        for (const PrintedWord& word : pages[0].words)
            if (qAbs(word.box.center().y() - titleLine) < 1)
                title.append(word);
        // Read from the right, from the "(" to the ")".
        const QString read = readFromTheRight(title);
        QVERIFY2(read.contains(lettersOf(bracketed).prepend('(').append(')')), qPrintable(read));
        if (!caption.contains(QRegularExpression("\\d")))
            QVERIFY2(pagesOf(pdf).value(0).contains(bracketed), qPrintable(pagesOf(pdf).value(0)));
    }

    // On papers of other heights the last row of a page falls elsewhere:
    // on none does a row reach down to the page's number.
    void rowsAbovePageNumberOnEveryPaper_data() {
        QTest::addColumn<int>("paper");
        QTest::addColumn<QString>("item");
        const std::pair<const char*, QPageSize::PageSizeId> papers[] = {
            {"A4", QPageSize::A4},       {"Letter", QPageSize::Letter},
            {"Legal", QPageSize::Legal}, {"A5", QPageSize::A5},
            {"B5", QPageSize::B5},       {"Executive", QPageSize::Executive},
        };
        for (const auto& [name, paper] : papers)
            for (const char* item : {"N4", "N61"})
                QTest::newRow(qPrintable(QString("%1, %2").arg(name, item)))
                    << int(paper) << QString(item);
    }
    void rowsAbovePageNumberOnEveryPaper() {
        QFETCH(int, paper);
        QFETCH(QString, item);
        runFrom(*window, window->findChild<QAction*>(item));
        const QString pdf = folder->filePath("paper.pdf");
        QVERIFY(printList(pdf, QPageSize::PageSizeId(paper)));
        const QList<PrintedPage> pages = boxesOf(pdf);
        QVERIFY(!pages.isEmpty());
        for (int number = 0; number < pages.size(); ++number) {
            const QString overFoot = rowTextOverFoot(pages[number]);
            QVERIFY2(
                overFoot.isEmpty(),
                qPrintable(
                    QString("page %1: %2 over the page's number").arg(number + 1).arg(overFoot)));
        }
    }

    // Ctrl+P in the list opens the print dialog, its print to file offering
    // the run's name in the folder last saved into; Return in it writes that
    // PDF, whose text holds the run's rows.
    void ctrlPWritesThePdf() {
        runFrom(*window, window->N4);
        const QString expected = folder->filePath("morvane-phi-0-1.pdf");
        QString offered;
        ModalSteps steps({[&offered](QWidget* modal) {
            auto* dialog = qobject_cast<QPrintDialog*>(modal);
            QVERIFY(dialog);
            offered = dialog->printer()->outputFileName();
            QTest::keyClick(dialog, Qt::Key_Return);
        }});
        QTest::keyClick(window->FLV, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(steps.done(), size_t(1));
        QCOMPARE(offered, expected);
        const QStringList pages = pagesOf(expected);
        QCOMPARE(pages.size(), 2);
        const QStringList words = wordsOf(pages.join(""));
        for (int row = 0; row < window->FLV->rowCount(); ++row)
            QVERIFY2(words.contains(rowTexts(*window, row)[1]), qPrintable(QString::number(row)));
    }

    // The PDF that the print dialog writes, measured: every word at least
    // 10 mm from the paper's edges; the columns in the window's order, the
    // ratio at the left; every row above the page's number; the Hebrew of
    // the title and the foot in reading order; a title without the marks
    // that order the text on screen.
    void pdfOnPaper() {
        runFrom(*window, window->N4);
        const QString pdf = folder->filePath("morvane-phi-0-1.pdf");
        ModalSteps steps({[](QWidget* modal) {
            QVERIFY(qobject_cast<QPrintDialog*>(modal));
            QTest::keyClick(modal, Qt::Key_Return);
        }});
        QTest::keyClick(window->Edit2, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(steps.done(), size_t(1));
        const QList<PrintedPage> pages = boxesOf(pdf);
        QCOMPARE(pages.size(), 2);
        const qreal tenMillimetres = 72 / 25.4 * 10 - 0.5;
        int rowsSeen = 0;
        std::array<QRectF, 3> firstPageColumns; // where the rows' ratios, terms and formulas stand
        for (int number = 0; number < pages.size(); ++number) {
            const PrintedPage& page = pages[number];
            const QRectF inside =
                QRectF(QPointF(0, 0), page.size)
                    .adjusted(tenMillimetres, tenMillimetres, -tenMillimetres, -tenMillimetres);
            for (const PrintedWord& word : page.words)
                QVERIFY2(inside.contains(word.box),
                         qPrintable(QStringLiteral("page %1: \"%2\" at %3,%4 on %5x%6")
                                        .arg(number + 1)
                                        .arg(word.text)
                                        .arg(word.box.x())
                                        .arg(word.box.y())
                                        .arg(page.size.width())
                                        .arg(page.size.height())));
            const QString overFoot = rowTextOverFoot(page);
            QVERIFY2(overFoot.isEmpty(), qPrintable(overFoot + " over the page's number"));
            for (int row = 0; row < window->FLV->rowCount(); ++row) {
                const QStringList cells = rowTexts(*window, row);
                // The row's line: its ratio and its term on one line (a
                // term may be in the title too, a ratio on other rows).
                const auto onLine = [&page](const QRectF& of, const QString& text) {
                    for (const PrintedWord& word : page.words)
                        if (word.text == text && qAbs(word.box.center().y() - of.center().y()) < 1)
                            return word.box;
                    return QRectF();
                };
                QRectF ratio;
                QRectF term;
                for (const PrintedWord& word : page.words)
                    if (word.text == cells[0] && term.isNull()) {
                        ratio = word.box;
                        term = onLine(ratio, cells[1]);
                    }
                if (term.isNull())
                    continue;
                ++rowsSeen;
                // The term at the right of the ratio, the formula at its right.
                QRectF formula;
                for (const PrintedWord& word : page.words)
                    if (qAbs(word.box.center().y() - ratio.center().y()) < 1 &&
                        cells[2].startsWith(word.text) && word.text.contains(u'+'))
                        formula = word.box;
                QVERIFY2(!term.isNull() && ratio.right() < term.left(), qPrintable(cells[1]));
                QVERIFY2(!formula.isNull() && term.right() < formula.left(), qPrintable(cells[2]));
                if (number == 0)
                    for (const auto& [column, box] : {std::pair{0, ratio}, {1, term}, {2, formula}})
                        firstPageColumns[column] |= box;
            }
        }
        QCOMPARE(rowsSeen, window->FLV->rowCount());
        // Each column's caption over its column: the captions' line (the
        // Hebrew line under the title) holds, over the span of each column's
        // texts, that column's caption, its letters read from the right.
        static const QRegularExpression hebrew("\\p{Hebrew}");
        QList<qreal> hebrewLines;
        for (const PrintedWord& word : pages[0].words)
            if (word.text.contains(hebrew) &&
                std::none_of(hebrewLines.begin(), hebrewLines.end(), [&word](qreal line) {
                    return qAbs(line - word.box.center().y()) < 1;
                }))
                hebrewLines.append(word.box.center().y());
        std::sort(hebrewLines.begin(), hebrewLines.end());
        QVERIFY(hebrewLines.size() >= 2);
        for (size_t column = 0; column < 3; ++column) {
            QList<PrintedWord> over;
            for (const PrintedWord& word : pages[0].words)
                if (qAbs(word.box.center().y() - hebrewLines[1]) < 1 &&
                    word.box.center().x() > firstPageColumns[column].left() &&
                    word.box.center().x() < firstPageColumns[column].right())
                    over.append(word);
            const QString read = readFromTheRight(over);
            const auto& caption = morvane::columnCaptions[column];
            QCOMPARE(read, lettersOf(QString::fromUtf8(caption.data(), qsizetype(caption.size()))));
        }

        // pdftotext's reading of the Hebrew lines: their words in reading
        // order. (It moves the spaces next to numbers and mirrors brackets.)
        const QStringList text = pagesOf(pdf);
        QVERIFY2(text[0].contains(QStringLiteral("האיבר הראשון")), qPrintable(text[0]));
        QVERIFY2(text[0].contains(QStringLiteral("נוסחאת החישוב")), qPrintable(text[0]));
        QVERIFY2(lettersOf(text[0]).endsWith(lettersOf(QStringLiteral("עמוד 1 מתוך 2"))),
                 qPrintable(text[0]));
        const QString info = poppler("pdfinfo", {pdf});
        const QRegularExpressionMatch title = QRegularExpression("Title: +([^\n]*)").match(info);
        QVERIFY2(title.hasMatch(), qPrintable(info));
        QVERIFY2(!title.captured(1).contains(
                     QRegularExpression("[\u200E\u200F\u202A-\u202E\u2066-\u2069]")),
                 qPrintable(title.captured(1)));
        QVERIFY2(title.captured(1).contains(QStringLiteral("האיבר הראשון 0")),
                 qPrintable(title.captured(1)));
    }

    // The page's set-up (the print dialog's properties): its four margin
    // boxes show the 10 mm the page gets, each says its side and stands on
    // it, the left box at the left of the right one, the top above the
    // bottom. MORVANE_KEEP_PRINTOUT=FOLDER keeps a picture of it there.
    void pageSetUpShowsTheMargins_data() {
        QTest::addColumn<int>("direction");
        QTest::newRow("right to left, as in Hebrew") << int(Qt::RightToLeft);
        QTest::newRow("left to right") << int(Qt::LeftToRight);
    }
    void pageSetUpShowsTheMargins() {
        QFETCH(int, direction);
        const Qt::LayoutDirection before = QGuiApplication::layoutDirection();
        QGuiApplication::setLayoutDirection(Qt::LayoutDirection(direction));
        const auto restore = qScopeGuard([before] { QGuiApplication::setLayoutDirection(before); });
        runFrom(*window, window->N4);
        struct Box {
            QString prefix;
            QString name;
            QPoint centre;
            double millimetres = 0;
        };
        QMap<QString, Box> boxes;
        ModalSteps steps(
            {[](QWidget* modal) {
                 auto* dialog = qobject_cast<QPrintDialog*>(modal);
                 QVERIFY(dialog);
                 auto* properties = dialog->findChild<QPushButton*>("properties");
                 QVERIFY(properties);
                 properties->click(); // its own modal dialog: the next step
                 dialog->reject();
             },
             [&boxes](QWidget* modal) {
                 auto* units = modal->findChild<QComboBox*>("unitCombo");
                 for (const char* side :
                      {"leftMargin", "rightMargin", "topMargin", "bottomMargin"}) {
                     auto* box = modal->findChild<QDoubleSpinBox*>(side);
                     if (!box || !units)
                         continue;
                     QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                        QMarginsF(box->value(), 0, 0, 0),
                                        units->currentData().value<QPageLayout::Unit>());
                     boxes[side] = {box->prefix(), box->accessibleName(),
                                    box->mapToGlobal(box->rect().center()),
                                    layout.margins(QPageLayout::Millimeter).left()};
                 }
                 if (qEnvironmentVariableIsSet("MORVANE_KEEP_PRINTOUT"))
                     modal->grab().save(qEnvironmentVariable("MORVANE_KEEP_PRINTOUT") +
                                        "/page-set-up-" + QTest::currentDataTag() + ".png");
                 static_cast<QDialog*>(modal)->reject();
             }});
        QTest::keyClick(window->FLV, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(steps.done(), size_t(2));
        QCOMPARE(boxes.size(), 4);
        const std::pair<const char*, QString> sides[] = {{"leftMargin", "שמאל"},
                                                         {"rightMargin", "ימין"},
                                                         {"topMargin", "למעלה"},
                                                         {"bottomMargin", "למטה"}};
        for (const auto& [side, word] : sides) {
            QVERIFY2(qAbs(boxes[side].millimetres - 10) < 0.01,
                     qPrintable(QString("%1: %2 mm").arg(side).arg(boxes[side].millimetres)));
            QVERIFY2(boxes[side].prefix.contains(word), qPrintable(boxes[side].prefix));
            QVERIFY2(boxes[side].name.contains(word), qPrintable(boxes[side].name));
        }
        QVERIFY(boxes["leftMargin"].centre.x() < boxes["rightMargin"].centre.x());
        QVERIFY(boxes["topMargin"].centre.y() < boxes["bottomMargin"].centre.y());
    }

    // A PDF that cannot be written after it was opened: the save-failure
    // box, and the file as it was.
    void pdfFailureReported_data() {
        failing_save::addColumns();
        failing_save::addRows("morvane-phi-0-1.pdf", failing_save::Rows::Opened);
    }
    void pdfFailureReported() {
        const FailingSave save = FailingSave::ofTheRow();
        if (!save.ready())
            QSKIP("no full device nor mount namespace here (the ctest printout_full_device brings "
                  "them)");
        runFrom(*window, window->N4);
        rememberSaveFolder(save.path());
        QString shown;
        std::vector<ModalSteps::Step> answers = {[](QWidget* modal) {
            QVERIFY(qobject_cast<QPrintDialog*>(modal));
            QTest::keyClick(modal, Qt::Key_Return);
        }};
        if (save.overOldFile()) // the print dialog asks whether to write over the old file
            answers.push_back([](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                QVERIFY(box);
                box->button(QMessageBox::Yes)->click();
            });
        answers.push_back(FailingSave::boxStep(shown));
        const size_t expected = answers.size();
        ModalSteps steps(std::move(answers));
        {
            const auto inForce = save.fault();
            QTest::keyClick(window->FLV, Qt::Key_P, Qt::ControlModifier);
        }
        QCOMPARE(steps.done(), expected);
        QCOMPARE(steps.unexpected(), size_t(0));
        save.verify(shown);
    }

    // A target that is no regular file (a FIFO, a link to a file that is
    // not there) is refused before Qt's dialog opens it: the FIFO would
    // freeze the program, the link would be replaced by a file and leave an
    // empty file at its target. The dialog says why and stays open.
    void oddTargetsRefused_data() {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("FIFO") << true;
        QTest::newRow("dangling link") << false;
    }
    void oddTargetsRefused() {
        QFETCH(bool, fifo);
        runFrom(*window, window->N4);
        const QString target = folder->filePath("odd.pdf");
        const QString linked = folder->filePath("not-there.pdf");
        int reader = -1;
        if (fifo) {
            QCOMPARE(mkfifo(QFile::encodeName(target).constData(), 0600), 0);
            // A reader, so that an open for writing does not block: without
            // the check the test fails instead of hanging.
            reader = ::open(QFile::encodeName(target).constData(), O_RDONLY | O_NONBLOCK);
            QVERIFY(reader >= 0);
        } else {
            QVERIFY(QFile::link(linked, target));
        }
        QPointer<QPrintDialog> dialog;
        QString warning;
        ModalSteps steps({[&](QWidget* modal) {
                              dialog = qobject_cast<QPrintDialog*>(modal);
                              QVERIFY(dialog);
                              dialog->findChild<QLineEdit*>("filename")->setText(target);
                              QTest::keyClick(dialog, Qt::Key_Return);
                          },
                          [&](QWidget* modal) {
                              warning = modal->metaObject()->className();
                              if (auto* box = qobject_cast<QMessageBox*>(modal))
                                  warning = box->text();
                              modal->close();
                              // The dialog, open still, is cancelled.
                              QTimer::singleShot(0, dialog, [&dialog] {
                                  if (dialog)
                                      dialog->reject();
                              });
                          }});
        QTest::keyClick(window->FLV, Qt::Key_P, Qt::ControlModifier);
        if (reader >= 0)
            ::close(reader);
        QVERIFY(steps.done() >= 2);
        QVERIFY2(warning.contains(QStringLiteral("אינו קובץ רגיל")), qPrintable(warning));
        const QFileInfo after(target);
        if (fifo) {
            QVERIFY(after.exists() && !after.isFile() && !after.isSymLink());
        } else {
            QVERIFY(after.isSymLink());
            QCOMPARE(after.symLinkTarget(), linked);
            QVERIFY(!QFileInfo::exists(linked));
        }
        QFile::remove(target);
    }

    // The chart's print button: the chart alone on one landscape page, its
    // header and legend with it; the job named as the list's is, by the
    // kind and the start values (as numbers), in the printer's queue and as
    // the PDF's title.
    void chartOnOneLandscapePage() {
        runFrom(*window, window->N21, QStringLiteral("007"), QStringLiteral("$1F"));
        window->convergenceChartAction->trigger();
        auto* chart = window->findChild<ConvergenceWindow*>();
        QVERIFY(chart && QTest::qWaitForWindowExposed(chart));
        const QString expected = folder->filePath("morvane-root2-7-31-chart.pdf");
        static const QRegularExpression marks("[\u200E\u200F\u202A-\u202E\u2066-\u2069]");
        const QString job =
            QStringLiteral("גרף התכנסות: ") + QString(window->listPrintout().title()).remove(marks);
        QVERIFY2(job.endsWith(QStringLiteral("האיבר הראשון 7, האיבר השני 31")), qPrintable(job));
        QString offered;
        QString jobName;
        ModalSteps steps({[&offered, &jobName](QWidget* modal) {
            auto* dialog = qobject_cast<QPrintDialog*>(modal);
            QVERIFY(dialog);
            offered = dialog->printer()->outputFileName();
            jobName = dialog->printer()->docName();
            QCOMPARE(dialog->printer()->pageLayout().orientation(), QPageLayout::Landscape);
            QTest::keyClick(dialog, Qt::Key_Return);
        }});
        chart->findChild<QPushButton*>("print")->click();
        QCOMPARE(steps.done(), size_t(1));
        QCOMPARE(offered, expected);
        QCOMPARE(jobName, job);
        if (qEnvironmentVariableIsSet("MORVANE_KEEP_PRINTOUT"))
            QFile::copy(expected, qEnvironmentVariable("MORVANE_KEEP_PRINTOUT") + "/chart.pdf");
        const QString info = poppler("pdfinfo", {expected});
        QVERIFY2(
            info.contains(QRegularExpression("Title: +" + QRegularExpression::escape(job) + "\n")),
            qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression("Pages: +1\n")), qPrintable(info));
        const QRegularExpressionMatch size =
            QRegularExpression("Page size: +([0-9.]+) x ([0-9.]+)").match(info);
        QVERIFY2(size.hasMatch() && size.captured(1).toDouble() > size.captured(2).toDouble(),
                 qPrintable(info));
        const QString text = lettersOf(pagesOf(expected).join(""));
        QVERIFY2(text.contains(lettersOf("ערכי התחלה")), qPrintable(text));
        for (const morvane::TSequenceKind kind : kindsInMenuOrder)
            QVERIFY2(text.contains(lettersOf(kindCaption(kind))), qPrintable(text));
        // The legend's brackets as they are written (see the list's title).
        QVERIFY2(pagesOf(expected).join("").contains(kindCaption(morvane::skPhi)),
                 qPrintable(pagesOf(expected).join("")));
    }
};

QTEST_MAIN(TestPrintout)
#include "printout_test.moc"
