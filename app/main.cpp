// SPDX-License-Identifier: MIT
#include "unit1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Form1 = new TForm1;
    Form1->showMaximized();
    const int status = app.exec();
    delete Form1;
    return status;
}
