// SPDX-License-Identifier: MIT
#include "chart/chart_tips.h"

#include "common/bidi_isolate.h"
#include "common/engine_text.h"
#include "common/kind_presentation.h"

#include <QCoreApplication>

using morvane::SeriesEnd;

// The caption is the first line and each fact follows a line feed. spokenTip() and the chart's
// cursor box replace those line feeds with their own separators, so a translation has to keep
// them. One arg() call fills all three places in a single pass, so a percent sign in the ratio's
// text is not taken for a place marker.
QString pointTip(const QString& caption, const morvane::ConvergencePoint& point) {
    return caption +
           QCoreApplication::translate("ChartTips", "\nRow %1\nRatio: %2\nCorrect decimals: %3")
               .arg(isolated(QString::number(point.row)), isolated(fromEngineText(point.ratioText)),
                    QString::number(point.correctDecimals));
}

// Whatever the end, the result is the caption, a line feed and the reason; chartSummary() relies
// on this when it cuts the caption off.
QString endTip(const QString& caption, const morvane::ConvergenceSeries& series) {
    const QString row = isolated(QString::number(series.endRow));
    switch (series.end) {
    case SeriesEnd::RowCap:
        return caption +
               QCoreApplication::translate(
                   "ChartTips",
                   "\nRow %1 is the row cap: the row was removed and the sequence stops here.")
                   .arg(row);
    case SeriesEnd::NegativeTerm:
        return caption + QCoreApplication::translate(
                             "ChartTips", "\nThe term of row %1 overflowed to a negative value: "
                                          "the row was removed and the sequence stops here.")
                             .arg(row);
    case SeriesEnd::DivisionError:
        return caption +
               QCoreApplication::translate("ChartTips", "\nThe calculation of row %1 failed: %2")
                   .arg(row, isolated(fromEngineText(series.reportText())));
    // This end names no row: its text is the report alone, built below the switch. With no default
    // case, a value added to SeriesEnd would also come out there.
    case SeriesEnd::ConvertError:
        break;
    }
    return caption + QStringLiteral("\n%1").arg(isolated(fromEngineText(series.reportText())));
}

// Works on a copy, as replace() changes the string in place. "A\nRow 3\nRatio: 1.5" becomes "A,
// Row 3, Ratio: 1.5".
QString spokenTip(const QString& tip) {
    return QString(tip).replace(QLatin1Char('\n'), QStringLiteral(", "));
}

QString horizontalAxisTitle() {
    return QCoreApplication::translate("ChartTips", "Row in the list");
}

QString verticalAxisTitle() {
    return QCoreApplication::translate("ChartTips", "Correct decimals");
}

// Two lines in either case: the first tells the run or that the list is empty, the second is the
// same for both. The separator is held as a single code point without a terminator, hence the
// length 1 given to fromUcs4().
QStringList headerLines(const std::optional<ChartData>& data) {
    QStringList header;
    if (data)
        header << QCoreApplication::translate(
                      "ChartTips",
                      "Start values: %1 and %2   ·   decimal separator: \"%3\"   ·   listed: %4")
                      .arg(isolated(QString::number(data->firstValue)),
                           isolated(QString::number(data->secondValue)),
                           isolated(QString::fromUcs4(&data->decimalSeparator, 1)),
                           kindCaption(data->current));
    else
        header << QCoreApplication::translate(
            "ChartTips", "The list is empty: choose a sequence in the menu \"Sequence terms\".");
    header << QCoreApplication::translate(
        "ChartTips", "Vertical axis: correct decimals – how many of the nineteen digits after the "
                     "separator in the ratio's text agree, from the first on, with the exact "
                     "decimal expansion of the limit.");
    return header;
}

// Builds on headerLines(), adds the horizontal axis, then one line for each kind in the menu's
// order. Without data it stops after the axis, at three lines.
QString chartSummary(const std::optional<ChartData>& data) {
    QStringList lines = headerLines(data);
    // The header says what the vertical axis counts.
    lines << QCoreApplication::translate("ChartTips", "Horizontal axis: %1.")
                 .arg(horizontalAxisTitle());
    if (data)
        for (const morvane::TSequenceKind kind : kindsInMenuOrder) {
            // The loop runs in the menu's order, but the series are stored by the kind's own enum
            // value, so the kind is the index, not the loop's position.
            const morvane::ConvergenceSeries& series = data->series.at(std::size_t(kind));
            // Used twice: it opens the line, and it goes into endTip(), whose first line section()
            // then drops. "A\nRow 9 is the row cap…" leaves "Row 9 is the row cap…". A caption
            // holding a line feed would leave its own rest in the summary.
            const QString caption = kindCaption(kind);
            QString line =
                caption + QStringLiteral(": ") + kindLineName(kind) +
                (kind == data->current
                     ? QCoreApplication::translate("ChartTips", " bold, the listed sequence")
                     : QString()) +
                QCoreApplication::translate("ChartTips", ", %1 points. ").arg(series.points.size());
            // The end's tooltip without its caption: where and why it ends.
            line += endTip(caption, series).section(QLatin1Char('\n'), 1);
            lines << line;
        }
    return lines.join(QLatin1Char('\n'));
}

QString chartKeysText() {
    return QCoreApplication::translate(
        "ChartTips",
        "Right and Left arrows: the next or previous point of the sequence. Down and Up arrows: "
        "the next or previous sequence of the legend. Home and End: the start and the end of the "
        "sequence. Page Down and Page Up: ten rows forward or back.");
}

// Takes the data itself, not an optional, so the caller has to check for an empty list first.
QString chartAnnouncement(const ChartData& data, const QString& cursorWords) {
    QString line = QCoreApplication::translate("ChartTips", "Listed: %1, from %2 and %3.")
                       .arg(kindCaption(data.current), isolated(QString::number(data.firstValue)),
                            isolated(QString::number(data.secondValue)));
    // The cursor's series and row (or its end); its ratio is read as the
    // cursor moves.
    if (!cursorWords.isEmpty())
        line += QCoreApplication::translate("ChartTips", " Cursor: %1.").arg(cursorWords);
    // The hint about the keys closes the announcement whether or not there is a cursor.
    return line + QCoreApplication::translate(
                      "ChartTips", " The arrows move the cursor, Enter reads the whole chart.");
}
