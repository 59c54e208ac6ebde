// SPDX-License-Identifier: MIT
#include "unit1.h"

// Builds the main window with its Hebrew title and right-to-left layout.
TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("חישוב יחסי גדילה דינאמיים"));
    setLayoutDirection(Qt::RightToLeft);
}
