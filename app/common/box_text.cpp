// SPDX-License-Identifier: MIT
#include "common/box_text.h"

#include <QStringList>

namespace {

// What a box can show and still fit on an 800 x 600 screen: the beginning
// and the end of the text, at most this many characters and lines.
constexpr qsizetype maxShownLength = 480;
constexpr qsizetype maxShownLines = 10;
// Runs longer than this without a space get a break opportunity, so that the
// box wraps them instead of growing past the screen.
constexpr qsizetype maxUnbrokenRun = 40;

QString cutInTheMiddle(const QString& text) {
    if (text.size() <= maxShownLength)
        return text;
    qsizetype head = maxShownLength / 2;
    qsizetype tailStart = text.size() - (maxShownLength - head - 1);
    if (text.at(head - 1).isHighSurrogate())
        --head;
    if (text.at(tailStart).isLowSurrogate())
        ++tailStart;
    return text.left(head) + QChar(0x2026) + text.mid(tailStart);
}

QString keepFirstAndLastLines(const QString& text) {
    const QStringList lines = text.split(u'\n');
    if (lines.size() <= maxShownLines)
        return text;
    const qsizetype kept = (maxShownLines - 1) / 2;
    return (lines.first(kept) + QStringList{QString(QChar(0x2026))} +
            lines.last(maxShownLines - 1 - kept))
        .join(u'\n');
}

} // namespace

QString boxText(const QString& text) {
    QString shown;
    qsizetype run = 0;
    for (QChar c : keepFirstAndLastLines(cutInTheMiddle(text))) {
        // Control characters show as their pictures (NUL as U+2400).
        if (c.unicode() < 0x20 && c != u'\n')
            c = QChar(char16_t(0x2400 + c.unicode()));
        run = c.isSpace() ? 0 : run + 1;
        if (run > maxUnbrokenRun && !c.isLowSurrogate()) {
            shown += QChar(0x200B);
            run = 1;
        }
        shown += c;
    }
    return shown;
}
