// SPDX-License-Identifier: MIT
// The help's document as a screen reader meets it, without a view and
// without accessibility: its blocks and links in reading order, and its text
// with each table row one line read from the right, whose offsets lead to the
// document's positions and back.
#include "help/help_blocks.h"
#include "help/help_table_reading.h"

#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// A table of two rows (the second one cell over three columns) between two
// paragraphs, its first row's cells written reversed, as the help writes them.
constexpr char16_t twoRows[] =
    u"<p>לפני</p><table><tr><td>תקרה</td><td>הגבול</td><td>פריט</td></tr>"
    u"<tr><td colspan=\"3\">30 ספרות</td></tr></table><p>אחרי</p>";

// The document's positions of the block whose text is `words`.
std::pair<int, int> blockOf(const QTextDocument& document, const QString& words) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.text() == words)
            return {block.position(), block.position() + block.length() - 1};
    return {-1, -1};
}

} // namespace

class HelpDocumentTest : public QObject {
    Q_OBJECT

  private slots:
    // Headings, list items and paragraphs with their words; a link's words
    // in several formats are one link; a table's cells from the right.
    void blocksAreReadInOrder() {
        QTextDocument document;
        document.setHtml(
            QStringLiteral("<h1>כותרת</h1><p>ראו <a href=\"#here\">את <b>ה</b>חלק</a> "
                           "הזה</p><ul><li>פריט</li></ul>"
                           "<table><tr><td>שני</td><td>ראשון</td></tr></table><p> </p>"));
        const QString plain = document.toPlainText();
        struct Expected {
            QAccessible::Role role;
            QString words;
        };
        const std::vector<Expected> expected{
            {QAccessible::Heading, QStringLiteral("כותרת")},
            {QAccessible::Paragraph, QStringLiteral("ראו את החלק הזה")},
            {QAccessible::ListItem, QStringLiteral("פריט")},
            {QAccessible::Paragraph, QStringLiteral("ראשון")},
            {QAccessible::Paragraph, QStringLiteral("שני")}};
        const std::vector<HelpBlock> blocks = helpBlocks(document);
        QCOMPARE(blocks.size(), expected.size());
        for (size_t i = 0; i < blocks.size(); ++i) {
            QCOMPARE(blocks[i].role, expected[i].role);
            QCOMPARE(plain.mid(blocks[i].start, blocks[i].end - blocks[i].start),
                     expected[i].words);
        }
        QCOMPARE(blocks[1].links.size(), size_t(1));
        const HelpLink& link = blocks[1].links.front();
        QCOMPARE(plain.mid(link.start, link.end - link.start), QStringLiteral("את החלק"));
        QCOMPARE(link.href, QStringLiteral("#here"));
    }

    void readingText_data() {
        QTest::addColumn<QString>("part"); // the block read, or the whole text
        QTest::addColumn<QString>("read");
        QTest::newRow("whole") << QString()
                               << QStringLiteral("לפני\nפריט, הגבול, תקרה\n30 ספרות\n\nאחרי");
        QTest::newRow("a cell's own paragraph")
            << QStringLiteral("הגבול") << QStringLiteral("הגבול");
        QTest::newRow("a paragraph") << QStringLiteral("אחרי") << QStringLiteral("אחרי");
    }
    // The text as read; each of its characters is the document's at the
    // position it leads to, but the ", " between cells; every position leads
    // to an offset that leads back to it; a row's offsets are one line.
    void readingText() {
        QFETCH(QString, part);
        QFETCH(QString, read);
        QTextDocument document;
        document.setHtml(QString::fromUtf16(twoRows));
        const QString plain = document.toPlainText();
        const auto [start, end] =
            part.isEmpty() ? std::pair(0, document.characterCount() - 1) : blockOf(document, part);
        QVERIFY(start >= 0);
        const ReadingText reading(document, start, end);
        QCOMPARE(reading.text(), read);
        for (int offset = 0; offset < reading.size(); ++offset) {
            const bool added = reading.text().mid(offset, 2) == QStringLiteral(", ") ||
                               reading.text().mid(offset - 1, 2) == QStringLiteral(", ");
            QCOMPARE(reading.isDocumentCharacter(offset), !added);
            if (!added)
                QCOMPARE(plain.at(reading.positionOf(offset)), reading.text().at(offset));
        }
        for (int position = start; position <= end; ++position)
            QCOMPARE(reading.positionOf(reading.offsetOf(position)), position);
        const qsizetype row = reading.text().indexOf(QStringLiteral("פריט"));
        for (qsizetype offset = row; offset >= 0 && offset < row + 18; ++offset) {
            const auto line = reading.rowAt(int(offset));
            QVERIFY(line);
            const auto [from, to] = line.value();
            QCOMPARE(reading.text().mid(from, to - from), QStringLiteral("פריט, הגבול, תקרה\n"));
        }
        QVERIFY(!reading.rowAt(0));
    }
};

QTEST_MAIN(HelpDocumentTest)
#include "help_document_test.moc"
