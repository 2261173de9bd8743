// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/EndScreens.h"
#include "exercises/BravoScreen.h"
#include "exercises/FinScreen.h"
#include "core/Classroom.h"
#include "platform/Services.h"
#include "widgets/FullScreenWindow.h"
#include "widgets/Look.h"

EndScreens::EndScreens(const Services &services, const Classroom &classroom)
    : m_services(services), m_classroom(classroom)
{
}
EndScreens::~EndScreens() = default;

BravoScreen &EndScreens::bravo()
{
    if (!m_bravo) {
        m_bravo = std::make_unique<BravoScreen>(m_services, m_classroom);
        m_bravoFill = fillFor(m_bravo.get());
    }
    return *m_bravo;
}

FinScreen &EndScreens::fin()
{
    if (!m_fin) {
        m_fin = std::make_unique<FinScreen>(m_services, m_classroom);
        m_finFill = fillFor(m_fin.get());
    }
    return *m_fin;
}

void EndScreens::show(bool isBravo, QWidget *over)
{
    QWidget *screen = isBravo ? static_cast<QWidget *>(&bravo()) : &fin();
    // A window that does not take the focus is put under the focused one by
    // a window manager such as openbox, unless it belongs to it.
    if (!screen->isVisible())
        Look::keepAbove(screen, over);
    // Each exercise screen asks on every tick until it closes the screen:
    // only the first request of a showing opens it and plays its sound.
    if (isBravo)
        bravo().open();
    else
        fin().open();
}

void EndScreens::close(bool isBravo)
{
    QWidget *screen = isBravo ? static_cast<QWidget *>(m_bravo.get()) : m_fin.get();
    if (screen && screen->isVisible())
        screen->close();
}

std::unique_ptr<FullScreenWindow> EndScreens::fillFor(QWidget *window)
{
    auto fill = std::make_unique<FullScreenWindow>(window);
    FullScreenWindow *f = fill.get();
    const Classroom &classroom = m_classroom;
    auto follow = [f, &classroom] { f->set(classroom.fillsScreen(), classroom.staysOnTop()); };
    follow();
    QObject::connect(&m_classroom, &Classroom::screenModeChanged, window, follow);
    return fill;
}

void EndScreens::makeEndWindow(QWidget *window, const char *name, const QString &title,
                               int width, int height)
{
    window->setObjectName(QString::fromUtf8(name));
    window->setWindowTitle(title);
    window->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->setFixedSize(width, height);
}

void EndScreens::playIfWanted(const Services &services, const Classroom &classroom,
                              SoundPlayer::Sound sound)
{
    SoundPlayer *player = services.sounds;
    if (classroom.soundsOn() && player)
        player->play(sound);
}
