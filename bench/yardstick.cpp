// SPDX-License-Identifier: MIT
// The yardstick of start-up: a minimal Qt Widgets program with one
// QTreeWidget of the results list's four columns, shown maximized.
#include <QApplication>
#include <QTreeWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QTreeWidget list;
    list.setHeaderLabels({QString(), QStringLiteral("היחס"), QStringLiteral("הרצף"),
                          QStringLiteral("נוסחאת החישוב")});
    list.showMaximized();
    return application.exec();
}
