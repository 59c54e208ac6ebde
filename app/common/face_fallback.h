// SPDX-License-Identifier: MIT
// One file per font system (face_fallback_fontconfig.cpp,
// face_fallback_windows.cpp), chosen by common/CMakeLists.txt.
#pragma once

#include <QString>

// The name under which the Hebrew fallback of a face is kept: two faces with
// the same key are given the same substitute. Under fontconfig, faces that no
// installed font carries share a key when fontconfig's rules make the same
// pattern of them but for the name, so its sorted fallback search is the same.
// Elsewhere each face is its own key.
QString faceFallbackKey(const QString& family);
