// SPDX-License-Identifier: MIT
#include "help/help_text.h"

#include "common/bidi_isolate.h"
#include "common/engine_text.h"
#include "common/kind_presentation.h"
#include "morvane/convergence.h"
#include "morvane/decimal_separator.h"
#include "morvane/row_list.h"
#include "morvane/run_error.h"
#include "morvane/sequence.h"
#include "morvane/table_text.h"
#include "morvane/version.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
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
    if (const qsizetype point = written.indexOf(u'.'); point >= 0)
        written.replace(point, 1, QString::fromUcs4(&separator, 1));
    return written;
}

// The first rows of a run as morvane-table prints them. The term store keeps
// the window's last run.
QString tableExample(morvane::TSequenceKind kind, std::size_t rows, char32_t separator) {
    std::vector<std::int64_t> windowTerms;
    std::swap(windowTerms, morvane::AV);
    morvane::RowList list;
    morvane::RunSequence(kind, "0", "1", list, separator);
    std::swap(windowTerms, morvane::AV);
    const auto end = list.rows().begin() + std::ptrdiff_t(std::min(rows, list.rows().size()));
    const std::vector<morvane::RowList::Row> first(list.rows().begin(), end);
    return text(morvane::tableText(first, morvane::TableFormat::TabSeparated)).trimmed();
}

// What a placeholder {{name}} or {{name:argument}} stands for; empty for one
// the program does not know. Numbers with decimals are written with separator.
QString value(const QString& name, const QString& argument, char32_t separator) {
    const QByteArray argumentUtf8 = argument.toUtf8();
    const std::optional<morvane::TSequenceKind> kind =
        morvane::kindFromName({argumentUtf8.constData(), std::size_t(argumentUtf8.size())});
    if (kind && name == u"caption")
        return kindCaption(*kind);
    if (kind && name == u"limit")
        return isolated(withSeparator(morvane::limitText(*kind), separator));
    if (kind && name == u"rowCap")
        return number(morvane::rowCap(*kind));
    if (kind && name == u"maxRows") // the row of k = row cap is removed, and k starts at 2
        return number(morvane::rowCap(*kind) - 2);
    if (name == u"column") {
        const int column = argument.toInt();
        return column >= 0 && column < int(morvane::columnCaptions.size())
                   ? text(morvane::columnCaptions[std::size_t(column)])
                   : QString();
    }
    if (name == u"largestTerm")
        return number(std::numeric_limits<std::int64_t>::max());
    if (name == u"smallestStart")
        return number(std::numeric_limits<std::int32_t>::min());
    if (name == u"largestStart")
        return number(std::numeric_limits<std::int32_t>::max());
    if (name == u"zeroDivide" || name == u"invalidOp") {
        const auto error = name == u"zeroDivide" ? morvane::RunErrorKind::EZeroDivide
                                                 : morvane::RunErrorKind::EInvalidOp;
        return isolated(text(morvane::errorReportText(morvane::floatErrorMessage(error))));
    }
    if (name == u"convertError")
        return isolated(text(morvane::errorReportText(morvane::convertErrorMessage(""))));
    if (kind && (name == u"lastRatio" || name == u"lastCorrect" || name == u"limit19")) {
        const morvane::ConvergenceSeries series =
            morvane::convergenceSeries(*kind, "0", "1", separator);
        if (name == u"lastRatio")
            return isolated(text(series.points.back().ratioText));
        if (name == u"lastCorrect")
            return number(series.points.back().correctDecimals);
        const std::string_view limit = morvane::limitText(*kind);
        return isolated(withSeparator(limit.substr(0, limit.find('.') + 1 + morvane::ratioDecimals),
                                      separator));
    }
    if (kind && name == u"table")
        return tableExample(*kind, 3, separator);
    if (name == u"version")
        return isolated(text(morvane::version));
    return QString();
}

} // namespace

QString helpHtml() {
    QFile file(QStringLiteral(":/help/help.html"));
    const bool opened = file.open(QIODevice::ReadOnly);
    Q_ASSERT(opened);
    const QString source = QString::fromUtf8(file.readAll());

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
