// SPDX-License-Identifier: MIT
#include "help/help_text.h"

#include "common/bidi_isolate.h"
#include "common/engine_text.h"
#include "common/kind_presentation.h"
#include "help/kind_formulas.h"
#include "morvane/convergence.h"
#include "morvane/decimal_separator.h"
#include "morvane/row_list.h"
#include "morvane/run_error.h"
#include "morvane/sequence.h"
#include "morvane/sequence_kinds.h"
#include "morvane/table_text.h"
#include "morvane/version.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

QString text(std::string_view utf8) {
    return fromEngineText(utf8);
}

// Numbers stay left to right inside the Hebrew text.
QString number(long long value) {
    return isolated(QString::number(value));
}

// A number with the decimal point of the engine's texts, written with the
// user's separator as the list writes its ratios.
QString withSeparator(std::string_view number, char32_t separator) {
    QString written = text(number);
    // Only the first point is replaced, and a text without one stays as it is: with a comma,
    // "1.618" becomes "1,618".
    if (const qsizetype point = written.indexOf(u'.'); point >= 0)
        written.replace(point, 1, QString::fromUcs4(&separator, 1));
    return written;
}

// The first rows of a run as morvane-table prints them. The term store keeps
// the window's last run.
QString tableExample(morvane::TSequenceKind kind, std::size_t rows, char32_t separator) {
    std::vector<std::int64_t> windowTerms;
    // Sets the window's terms aside for the example run; the second swap puts them back.
    std::swap(windowTerms, morvane::AV);
    morvane::RowList list;
    morvane::RunSequence(kind, "0", "1", list, separator);
    std::swap(windowTerms, morvane::AV);
    // A run may have fewer rows than asked for: with 2 rows and a request for 3, the copy ends
    // after 2.
    const auto end = list.rows().begin() + std::ptrdiff_t(std::min(rows, list.rows().size()));
    const std::vector<morvane::RowList::Row> first(list.rows().begin(), end);
    return text(morvane::tableText(first, morvane::TableFormat::TabSeparated)).trimmed();
}

// The end of a kind's series from 0 and 1, as the chart shows it.
morvane::ConvergencePoint lastPoint(morvane::TSequenceKind kind, char32_t separator) {
    return morvane::convergenceSeries(kind, "0", "1", separator).points.back();
}

QString errorText(std::string_view message) {
    return isolated(text(morvane::errorReportText(message)));
}

// What a placeholder's argument gives its producer: the kind it names, if
// any, the argument itself, and the user's decimal separator.
struct Argument {
    std::optional<morvane::TSequenceKind> kind;
    QString text;
    char32_t separator;
};

// A placeholder {{name}} or {{name:argument}} and what fills it. One that
// is about a kind fills only with an argument that names a kind; the others
// read the argument themselves, or ignore it.
struct Placeholder {
    std::u16string_view name;
    bool aboutAKind;
    QString (*produce)(const Argument&);
};

constexpr std::array placeholders{
    Placeholder{u"caption", true, [](const Argument& a) { return kindCaption(*a.kind); }},
    Placeholder{u"limit", true,
                [](const Argument& a) {
                    return isolated(withSeparator(morvane::limitText(*a.kind), a.separator));
                }},
    // The rule, marked when its ratio reaches back three terms (the note
    // under the table says how).
    Placeholder{u"rule", true,
                [](const Argument& a) {
                    const morvane::SequenceKindFacts& facts = morvane::kindFacts(*a.kind);
                    return isolated(recurrenceText(facts)) +
                           (facts.threeStep ? QStringLiteral(" *") : QString());
                }},
    Placeholder{u"limitForm", true,
                [](const Argument& a) {
                    return isolated(QString::fromUtf16(presentationOf(*a.kind).limitWritten)
                                        .arg(limitFormText(morvane::kindFacts(*a.kind))));
                }},
    Placeholder{u"rowCap", true,
                [](const Argument& a) { return number(morvane::rowCap(*a.kind)); }},
    // The row of k = row cap is removed, and k starts at 2.
    Placeholder{u"maxRows", true,
                [](const Argument& a) { return number(morvane::rowCap(*a.kind) - 2); }},
    Placeholder{u"column", false,
                [](const Argument& a) {
                    const int column = a.text.toInt();
                    return column >= 0 && column < int(morvane::columnCaptions.size())
                               ? text(morvane::columnCaptions[std::size_t(column)])
                               : QString();
                }},
    Placeholder{u"largestTerm", false,
                [](const Argument&) { return number(std::numeric_limits<std::int64_t>::max()); }},
    Placeholder{u"smallestStart", false,
                [](const Argument&) { return number(std::numeric_limits<std::int32_t>::min()); }},
    Placeholder{u"largestStart", false,
                [](const Argument&) { return number(std::numeric_limits<std::int32_t>::max()); }},
    Placeholder{u"zeroDivide", false,
                [](const Argument&) {
                    return errorText(
                        morvane::floatErrorMessage(morvane::RunErrorKind::EZeroDivide));
                }},
    Placeholder{u"invalidOp", false,
                [](const Argument&) {
                    return errorText(morvane::floatErrorMessage(morvane::RunErrorKind::EInvalidOp));
                }},
    Placeholder{u"convertError", false,
                [](const Argument&) { return errorText(morvane::convertErrorMessage("")); }},
    Placeholder{u"lastRatio", true,
                [](const Argument& a) {
                    return isolated(text(lastPoint(*a.kind, a.separator).ratioText));
                }},
    Placeholder{
        u"lastCorrect", true,
        [](const Argument& a) { return number(lastPoint(*a.kind, a.separator).correctDecimals); }},
    // The limit cut to the decimals a ratio's text has.
    Placeholder{u"limit19", true,
                [](const Argument& a) {
                    const std::string_view limit = morvane::limitText(*a.kind);
                    return isolated(
                        withSeparator(limit.substr(0, limit.find('.') + 1 + morvane::ratioDecimals),
                                      a.separator));
                }},
    Placeholder{u"table", true,
                [](const Argument& a) { return tableExample(*a.kind, 3, a.separator); }},
    Placeholder{u"version", false,
                [](const Argument&) { return isolated(text(morvane::version)); }},
};

// What a placeholder stands for; empty for one the program does not know.
// Numbers with decimals are written with separator.
QString value(const QString& name, const QString& argument, char32_t separator) {
    const auto* const known =
        std::find_if(placeholders.begin(), placeholders.end(),
                     [&name](const Placeholder& p) { return name == QStringView(p.name); });
    if (known == placeholders.end())
        return QString();
    const QByteArray argumentUtf8 = argument.toUtf8();
    const Argument given{
        morvane::kindFromName({argumentUtf8.constData(), std::size_t(argumentUtf8.size())}),
        argument, separator};
    if (known->aboutAKind && !given.kind)
        return QString();
    return known->produce(given);
}

// The text between {{eachKind}} and {{/eachKind}} once for each kind, in the
// menu's order, its {{…:kind}} naming that kind.
QString withEachKind(const QString& source) {
    const QString open = QStringLiteral("{{eachKind}}");
    const QString close = QStringLiteral("{{/eachKind}}");
    const qsizetype start = source.indexOf(open);
    const qsizetype end = start < 0 ? -1 : source.indexOf(close, start);
    if (end < 0)
        return source;
    const QString once = source.mid(start + open.size(), end - start - open.size());
    QString repeated;
    for (const morvane::TSequenceKind kind : kindsInMenuOrder) {
        const std::string_view name = morvane::kindName(kind);
        QString row = once;
        repeated +=
            row.replace(QStringLiteral(":kind}}"),
                        QLatin1Char(':') + QLatin1StringView(name.data(), qsizetype(name.size())) +
                            QStringLiteral("}}"));
    }
    return source.left(start) + repeated + source.mid(end + close.size());
}

} // namespace

QString helpHtml() {
    QFile file(QStringLiteral(":/help/help.html"));
    const bool opened = file.open(QIODevice::ReadOnly);
    Q_ASSERT(opened);
    const QString source = withEachKind(QString::fromUtf8(file.readAll()));

    const char32_t separator = morvane::environmentDecimalSeparator();
    static const QRegularExpression placeholder(QStringLiteral(R"(\{\{(\w+)(?::(\w+))?\}\})"));
    QString html;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(source)) {
        html += QStringView(source).mid(copied, match.capturedStart() - copied);
        const QString filled = value(match.captured(1), match.captured(2), separator);
        // An unknown placeholder stays as it is, for the tests to find.
        html += filled.isEmpty() ? match.captured() : filled.toHtmlEscaped();
        copied = match.capturedEnd();
    }
    html += QStringView(source).mid(copied);
    html.replace(QStringLiteral("<ltr>"), QChar(0x2066));
    html.replace(QStringLiteral("</ltr>"), QChar(0x2069));
    return html;
}
