// SPDX-License-Identifier: MIT
#pragma once

#include "morvane/sequence.h"

#include <QColor>

#include <array>

// One colour per kind, in kind order (Okabe and Ito's palette, which stays
// apart for the common kinds of colour blindness); faint for the kinds
// beside the list's run.
inline QColor kindColour(morvane::TSequenceKind kind, bool faint = false) {
    static const std::array<QColor, 6> colours = {
        QColor(0xD5, 0x5E, 0x00), QColor(0x00, 0x72, 0xB2), QColor(0x00, 0x9E, 0x73),
        QColor(0xCC, 0x79, 0xA7), QColor(0xE6, 0x9F, 0x00), QColor(0x56, 0xB4, 0xE9)};
    QColor colour = colours.at(std::size_t(kind));
    if (faint)
        colour.setAlpha(115);
    return colour;
}
