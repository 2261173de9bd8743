// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up benchmark: the smallest Qt Widgets program,
// one empty window of the main window's size. Built a second time with one
// line of text in the window, to tell apart what any window showing text
// pays for its fonts.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(820, 600);
#ifdef MINIMAL_WITH_TEXT
    QLabel text(QStringLiteral("CLIGNOMOT"), &window);
    text.move(24, 24);
#endif
    window.show();
    return app.exec();
}
