// SPDX-License-Identifier: MIT
#include "chart/chart_tips.h"

#include "common/bidi_isolate.h"
#include "common/engine_text.h"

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
