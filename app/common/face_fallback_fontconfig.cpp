// SPDX-License-Identifier: MIT
#include "common/face_fallback.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace {

struct PatternFree {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

bool installed(const QByteArray& family) {
    const Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.data()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern.get(), objects);
    FcObjectSetDestroy(objects);
    const bool found = fonts && fonts->nfont > 0;
    if (fonts)
        FcFontSetDestroy(fonts);
    return found;
}

} // namespace

// The pattern is the one Qt sorts by when it looks for a family's Hebrew
// fallback: the family, upright, Hebrew, after fontconfig's substitutions. A
// name no font carries matches nothing in that sort, so the rest of the
// pattern alone decides the order.
QString faceFallbackKey(const QString& family) {
    const QByteArray name = family.toUtf8();
    if (installed(name))
        return QStringLiteral("installed:") + family;

    const Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.data()));
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcLangSet* languages = FcLangSetCreate();
    FcLangSetAdd(languages, reinterpret_cast<const FcChar8*>("he"));
    FcPatternAddLangSet(pattern.get(), FC_LANG, languages);
    FcLangSetDestroy(languages);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcPatternRemove(pattern.get(), FC_FAMILY, 0);

    FcChar8* text = FcNameUnparse(pattern.get());
    if (!text)
        return QStringLiteral("alone:") + family;
    QString key = QStringLiteral("fallback:") + QString::fromUtf8(reinterpret_cast<char*>(text));
    FcStrFree(text);
    return key;
}
