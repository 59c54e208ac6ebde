// SPDX-License-Identifier: MIT
#include "common/face_fallback.h"

// The unchanged name makes faceFont search once for each family.
QString faceFallbackKey(const QString& family) {
    return family;
}
