// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/exercise/BravoScreen.h"
#include "ui/exercise/EndScreens.h"
#include "ui/widgets/FullScreenWindow.h"
#include "ui/widgets/Look.h"
#include "core/platform/Ticker.h"
#include "core/platform/Services.h"
#include <QApplication>
#include <QFrame>
#include <QLabel>

namespace {
// One tick every 200 ms.
constexpr int kTickMs = 200;
constexpr int kFrames = 6;
// Ticks 1 to 6 each show one frame and tick 7 shows the text, so the whole animation takes 7 × 200
// = 1400 ms.
constexpr int kTextTick = kFrames + 1;

// Each frame lies 240 twips inside the previous one and is a little thinner.
struct FrameLook
{
    int x, y, width, height, border;
    QColor colour;
};
} // namespace

BravoScreen::BravoScreen(const Services &services, const Classroom &classroom)
    : m_services(services), m_classroom(classroom), m_animation(services.tickers->create(this))
{
    EndScreens::makeEndWindow(this, "frmBravo", QStringLiteral("Bravo !"), Look::twips(7545),
                              Look::twips(4065));
    Look::background(this, Qt::white);

    // The text goes under the frames so that the innermost frame is never
    // hidden by the label's background.
    m_bravoLabel = new QLabel(QStringLiteral("Bravo !"), this);
    m_bravoLabel->setObjectName(QStringLiteral("Label1"));
    m_bravoLabel->setGeometry(Look::twips(1440), Look::twips(1200), Look::twips(4575),
                          Look::twips(1605));
    m_bravoLabel->setFont(Look::times(72));
    m_bravoLabel->setAlignment(Qt::AlignCenter);
    Look::paint(m_bravoLabel, QColor(0xFF, 0, 0), Qt::white);

    // The outer frame takes the palette's text colour; the borders thin from 8 to 3 pixels towards
    // the centre.
    const FrameLook frames[kFrames] = {
        {0, 0, 7455, 3975, 8, QApplication::palette().color(QPalette::WindowText)},
        {240, 240, 6975, 3495, 7, QColor(0xFF, 0, 0)},
        {480, 480, 6495, 3015, 6, QColor(0, 0xC0, 0)},
        {720, 720, 6015, 2535, 5, QColor(0, 0, 0xFF)},
        {960, 960, 5535, 2055, 4, QColor(0xFF, 0, 0xFF)},
        {1200, 1200, 5055, 1575, 3, QColor(0, 0, 0)},
    };
    for (int i = 0; i < kFrames; ++i) {
        const FrameLook &f = frames[i];
        auto *frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("Ligne%1").arg(i));
        frame->setGeometry(Look::twips(f.x), Look::twips(f.y), Look::twips(f.width),
                           Look::twips(f.height));
        // A transparent background lets the inner frames and the label show through each outer
        // frame.
        frame->setStyleSheet(QStringLiteral("border: %1px solid %2; background: transparent;")
                                 .arg(f.border)
                                 .arg(f.colour.name()));
        // The frames do not catch mouse events over the window.
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_lignes[i] = frame;
    }

    connect(m_animation, &Ticker::timeout, this, &BravoScreen::tick);
}

void BravoScreen::open()
{
    if (isVisible())
        return;
    // The count restarts at each opening, because open returns early while the screen is shown and
    // the fanfare is not played again.
    m_lineCount = 0;
    m_animation->start(kTickMs);
    m_bravoLabel->hide();
    EndScreens::playIfWanted(m_services, m_classroom, SoundPlayer::Sound::Bravo);
    for (QFrame *frame : m_lignes)
        frame->hide();
    // A window that fills the screen is already placed, so only a normal one is centred.
    if (!FullScreenWindow::fills(this))
        Look::centre(this);
    show();
}

void BravoScreen::tick()
{
    ++m_lineCount;
    if (m_lineCount < kTextTick) {
        // Tick n shows frame n-1: the first tick shows the outer frame, the sixth the innermost.
        m_lignes[m_lineCount - 1]->show();
    } else {
        m_bravoLabel->show();
        // Nothing changes after "Bravo !", so the count stops here.
        m_animation->stop();
    }
}

void BravoScreen::hideEvent(QHideEvent *event)
{
    // A hidden screen stops ticking; the next open resets the count and shows the frames from the
    // start.
    m_animation->stop();
    QWidget::hideEvent(event);
}
