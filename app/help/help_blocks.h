// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QString>

#include <vector>

class QTextDocument;

// A link of the help: document positions [start, end) and where it leads.
struct HelpLink {
    int start;
    int end;
    QString href;
};

// A block of the help as a screen reader meets it: a heading, a list item
// or a paragraph (a table's cell is a paragraph, even in a list), its
// document positions [start, end) without its block end, and its links.
struct HelpBlock {
    QAccessible::Role role;
    int start;
    int end;
    std::vector<HelpLink> links;
};

// The blocks of `document` that hold words, in reading order: a table's
// cells row by row, each row's from the right.
std::vector<HelpBlock> helpBlocks(const QTextDocument& document);
