// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up benchmark: the smallest Qt Widgets program,
// one empty window of the main window's size. Built a second time with what
// any program like Clignomot shows at least, a menu bar and one line of
// text, to tell apart what such a window pays for its fonts and menus.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#ifdef MINIMAL_WITH_TEXT
#include <QMainWindow>
#include <QMenuBar>
#endif

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
#ifdef MINIMAL_WITH_TEXT
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&Fichier"))->addAction(QStringLiteral("&Quitter"));
    QWidget central;
    QLabel text(QStringLiteral("CLIGNOMOT"), &central);
    text.move(24, 24);
    window.setCentralWidget(&central);
#else
    QWidget window;
#endif
    window.resize(820, 600);
    window.show();
    return app.exec();
}
