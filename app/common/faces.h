// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>

// A font of the named face at a pixel height. The window's faces are not on
// Linux: the font asks for the family fontconfig substitutes for Hebrew, and
// never for an empty one.
QFont faceFont(const QString& family, int pixelHeight, bool bold = false);
