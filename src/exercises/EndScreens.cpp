// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/EndScreens.h"
#include "exercises/BravoScreen.h"
#include "exercises/FinScreen.h"
#include "platform/FullScreenWindow.h"
#include "shell/MainWindow.h"
#include "shell/Program.h"

EndScreens::EndScreens(Program &program) : m_program(program) {}
EndScreens::~EndScreens() = default;

BravoScreen &EndScreens::bravo()
{
    if (!m_bravo) {
        m_bravo = std::make_unique<BravoScreen>(m_program);
        m_bravoFill = std::make_unique<FullScreenWindow>(m_bravo.get());
        m_bravoFill->set(m_fillScreen, m_onTop);
    }
    return *m_bravo;
}

FinScreen &EndScreens::fin()
{
    if (!m_fin) {
        m_fin = std::make_unique<FinScreen>(m_program);
        m_finFill = std::make_unique<FullScreenWindow>(m_fin.get());
        m_finFill->set(m_fillScreen, m_onTop);
    }
    return *m_fin;
}

void EndScreens::show(bool isBravo)
{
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

void EndScreens::setFullScreen(bool on, bool onTop)
{
    m_fillScreen = on;
    m_onTop = onTop;
    for (FullScreenWindow *fill : {m_bravoFill.get(), m_finFill.get()})
        if (fill)
            fill->set(on, onTop);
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

void EndScreens::playIfWanted(Program &program, SoundPlayer::Sound sound)
{
    const MainWindow *main = program.mainWindow();
    SoundPlayer *player = program.services().sounds;
    if (main && main->soundsOn() && player)
        player->play(sound);
}
