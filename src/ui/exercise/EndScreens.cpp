// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/exercise/EndScreens.h"
#include "ui/exercise/BravoScreen.h"
#include "ui/exercise/FinScreen.h"
#include "core/classroom/Classroom.h"
#include "core/platform/Services.h"
#include "ui/widgets/FullScreenWindow.h"
#include "ui/widgets/Look.h"

EndScreens::EndScreens(const Services &services, const Classroom &classroom)
    : m_services(services), m_classroom(classroom)
{
}
EndScreens::~EndScreens() = default;

BravoScreen &EndScreens::bravo()
{
    if (!m_bravoScreen) {
        m_bravoScreen = std::make_unique<BravoScreen>(m_services, m_classroom);
        m_bravoFill = fillFor(m_bravoScreen.get());
    }
    return *m_bravoScreen;
}

FinScreen &EndScreens::fin()
{
    if (!m_finScreen) {
        m_finScreen = std::make_unique<FinScreen>(m_services, m_classroom);
        m_finFill = fillFor(m_finScreen.get());
    }
    return *m_finScreen;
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
    QWidget *screen = isBravo ? static_cast<QWidget *>(m_bravoScreen.get()) : m_finScreen.get();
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
