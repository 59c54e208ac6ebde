// SPDX-License-Identifier: MIT
#include "common/faces.h"

#include "common/face_fallback.h"

#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QTextLayout>

namespace {

// The family that draws a font's Hebrew letters: where the named face is not
// installed, the substitute fontconfig picks for Hebrew. Empty if none does.
QString hebrewFamily(const QFont& font) {
    QTextLayout layout(QStringLiteral(u"\u05D0"), font); // alef
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return runs.isEmpty() ? QString() : runs.constFirst().rawFont().familyName();
}

} // namespace

// The window's faces are not on Linux. Naming them still lets fontconfig pick
// its substitute for Hebrew; the family is never left empty, since an empty
// one resolves to a symbol font that draws digits as dingbats. Each name is
// looked up once, for Hebrew, and every font of that name asks for the family
// found: for a name that is not installed Qt runs fontconfig's sorted fallback
// search once per script the text uses (Common and Hebrew here), while an
// installed family is matched at once for every script. Names that fall back
// alike share one search.
QFont faceFont(const QString& family, int pixelHeight, bool bold) {
    static QHash<QString, QString> substitutes;
    static QHash<QString, QString> byFallback;
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    auto substitute = substitutes.constFind(family);
    if (substitute == substitutes.cend()) {
        const QString key = faceFallbackKey(family);
        auto shared = byFallback.constFind(key);
        if (shared == byFallback.cend())
            shared = byFallback.insert(key, hebrewFamily(font));
        substitute = substitutes.insert(family, shared->isEmpty() ? family : *shared);
    }
    font.setFamily(*substitute);
    return font;
}
