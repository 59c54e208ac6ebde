// SPDX-License-Identifier: MIT
// The engine's UTF-8 texts to QString and back: every character whole,
// nothing read past a view's end, and the way back the same bytes.
#include "common/engine_text.h"

#include <QTest>

#include <string>
#include <string_view>

namespace {

// A text as the engine's UTF-8 and as Qt's UTF-16.
struct TextCase {
    const char* name;
    const char* utf8;
    const char16_t* utf16;
};

} // namespace

Q_DECLARE_METATYPE(TextCase)

class TestEngineText : public QObject {
    Q_OBJECT
  private slots:
    void bothWays_data() {
        QTest::addColumn<TextCase>("text");
        const TextCase cases[] = {
            {"empty", "", u""},
            {"digits and signs", "-1.5+2", u"-1.5+2"},
            {"Hebrew (2 bytes each)", "\xD7\x94\xD7\x99\xD7\x97\xD7\xA1", u"היחס"},
            {"U+066B, the Arabic decimal separator",
             "2\xD9\xAB"
             "5",
             u"2\u066B5"},
            {"U+2009 thin space (3 bytes)",
             "1\xE2\x80\x89"
             "0",
             u"1\u20090"},
            {"U+1D7D8 (4 bytes, a surrogate pair)", "\xF0\x9D\x9F\x98", u"\U0001D7D8"},
        };
        for (const TextCase& c : cases)
            QTest::newRow(c.name) << c;
    }
    void bothWays() {
        QFETCH(TextCase, text);
        const std::string bytes = text.utf8;
        const QString utf16 = QString::fromUtf16(text.utf16);
        QCOMPARE(fromEngineText(bytes), utf16);
        QCOMPARE(toEngineText(utf16), bytes);
    }

    // A view into the middle of a longer text (a cell of a row, a word of a
    // message) ends where the view ends, not at the text's end.
    void viewEndsWhereItEnds() {
        const std::string row = "2.5\t\xD7\x94\xD7\x99\t1+1";
        const std::string_view whole = row;
        QCOMPARE(fromEngineText(whole.substr(4, 4)), QString::fromUtf16(u"הי"));
        QCOMPARE(fromEngineText(whole.substr(0, 3)), QStringLiteral("2.5"));
    }
};

QTEST_GUILESS_MAIN(TestEngineText)
#include "engine_text_test.moc"
