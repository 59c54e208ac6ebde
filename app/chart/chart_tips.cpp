// SPDX-License-Identifier: MIT
#include "chart/chart_tips.h"

#include "common/bidi_isolate.h"
#include "common/engine_text.h"
#include "common/kind_presentation.h"

using morvane::SeriesEnd;

QString pointTip(const QString& caption, const morvane::ConvergencePoint& point) {
    return caption + QStringLiteral("\nשורה %1\nיחס: %2\nספרות עשרוניות נכונות: %3")
                         .arg(isolated(QString::number(point.row)),
                              isolated(fromEngineText(point.ratioText)),
                              QString::number(point.correctDecimals));
}

QString endTip(const QString& caption, const morvane::ConvergenceSeries& series) {
    const QString row = isolated(QString::number(series.endRow));
    switch (series.end) {
    case SeriesEnd::RowCap:
        return caption +
               QStringLiteral("\nשורה %1 היא תקרת השורות: השורה הוסרה והרצף נעצר כאן.").arg(row);
    case SeriesEnd::NegativeTerm:
        return caption +
               QStringLiteral("\nהאיבר של שורה %1 גלש לערך שלילי: השורה הוסרה והרצף נעצר כאן.")
                   .arg(row);
    case SeriesEnd::DivisionError:
        return caption + QStringLiteral("\nהחישוב של שורה %1 נכשל: %2")
                             .arg(row, isolated(fromEngineText(series.reportText())));
    case SeriesEnd::ConvertError:
        break;
    }
    return caption + QStringLiteral("\n%1").arg(isolated(fromEngineText(series.reportText())));
}

QString spokenTip(const QString& tip) {
    return QString(tip).replace(QLatin1Char('\n'), QStringLiteral(", "));
}

QString horizontalAxisTitle() {
    return QStringLiteral("שורה ברשימה");
}

QString verticalAxisTitle() {
    return QStringLiteral("ספרות עשרוניות נכונות");
}

QStringList headerLines(const std::optional<ChartData>& data) {
    QStringList header;
    if (data)
        header << QStringLiteral("ערכי התחלה: %1 ו־%2   ·   מפריד עשרוני: \"%3\"   ·   ברשימה: %4")
                      .arg(isolated(data->first), isolated(data->second),
                           isolated(QString::fromUcs4(&data->decimalSeparator, 1)),
                           kindCaption(data->current));
    else
        header << QStringLiteral("הרשימה ריקה: בחרו רצף בתפריט \"מצע איברים\".");
    header << QStringLiteral("ציר אנכי: ספרות עשרוניות נכונות – כמה מתשע־עשרה הספרות שאחרי "
                             "המפריד בטקסט היחס זהות, מהראשונה והלאה, לפיתוח העשרוני המדויק של "
                             "הגבול.");
    return header;
}

QString chartSummary(const std::optional<ChartData>& data) {
    QStringList lines = headerLines(data);
    // The header says what the vertical axis counts.
    lines << QStringLiteral("ציר אופקי: %1.").arg(horizontalAxisTitle());
    if (data)
        for (const morvane::TSequenceKind kind : kindsInMenuOrder) {
            const morvane::ConvergenceSeries& series = data->series.at(std::size_t(kind));
            const QString caption = kindCaption(kind);
            QString line =
                caption + QStringLiteral(": ") + QString::fromUtf16(presentationOf(kind).lineName) +
                (kind == data->current ? QStringLiteral(" מודגש, הרצף שברשימה") : QString()) +
                QStringLiteral(", %1 נקודות. ").arg(series.points.size());
            // The end's tooltip without its caption: where and why it ends.
            line += endTip(caption, series).section(QLatin1Char('\n'), 1);
            lines << line;
        }
    return lines.join(QLatin1Char('\n'));
}

QString chartKeysText() {
    return QStringLiteral("חץ ימינה ושמאלה: הנקודה הבאה או הקודמת ברצף. חץ למטה ולמעלה: הרצף "
                          "הבא או הקודם במקרא. Home ו־End: תחילת הרצף וסופו. Page Down ו־Page "
                          "Up: עשר שורות קדימה או אחורה.");
}

QString chartAnnouncement(const ChartData& data, const QString& cursorWords) {
    QString line = QStringLiteral("ברשימה: %1, מ־%2 ו־%3.")
                       .arg(kindCaption(data.current), isolated(data.first), isolated(data.second));
    // The cursor's series and row (or its end); its ratio is read as the
    // cursor moves.
    if (!cursorWords.isEmpty())
        line += QStringLiteral(" הסמן: %1.").arg(cursorWords);
    return line + QStringLiteral(" החצים מזיזים את הסמן, Enter מקריא את כל הגרף.");
}
