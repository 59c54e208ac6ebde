// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The help's HTML: the resource's text with the kinds table's rows written
// once for each kind, its placeholders filled from the kinds' presentation
// (captions, the limits' names), the engine (rules, limits, row caps, error
// texts, example rows, their decimals with the user's separator) and the
// version, and each <ltr>…</ltr> made a left-to-right run.
QString helpHtml();

// The anchor of the chart window's part of the help.
inline constexpr char16_t chartHelpAnchor[] = u"chart";
