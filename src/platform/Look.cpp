/*
 * Small styling helpers for widgets. They set text and background colours through a style sheet
 * with an optional black border, fill a widget's background from its palette, centre a window on
 * its screen's available area, and fix a dialog's size and frame.
 */
#include "Look.h"
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace Look {

void paint(QWidget *widget, const QColor &text, const QColor &background, bool border)
{
    widget->setStyleSheet(QStringLiteral("color: %1; background-color: %2;%3")
                              .arg(text.name(), background.name(),
                                   border ? QStringLiteral(" border: 1px solid black;")
                                          : QString()));
}

void background(QWidget *widget, const QColor &color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, color);
    widget->setPalette(pal);
    // Without auto-fill, the palette's Window colour is not painted behind the widget.
    widget->setAutoFillBackground(true);
}

void centre(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The frame size counts the window frame only once the window is shown; before that, the
    // client size is the best known.
    const QSize size = window->frameSize().isValid() && window->isVisible() ? window->frameSize()
                                                                             : window->size();
    window->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

void makeFixedDialog(QWidget *window)
{
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Fixes whatever size the window has at this moment, so the window must be sized first.
    window->setFixedSize(window->size());
}

} // namespace Look
