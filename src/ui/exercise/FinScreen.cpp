// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/exercise/FinScreen.h"
#include "ui/exercise/EndScreens.h"
#include "ui/widgets/FullScreenWindow.h"
#include "ui/widgets/Look.h"
#include "core/platform/Services.h"
#include <QLabel>

// Builds the window at its design size in twips with a green background and one centred label
// saying "Fin"; nothing is shown until open() is called.
FinScreen::FinScreen(const Services &services, const Classroom &classroom)
    : m_services(services), m_classroom(classroom)
{
    EndScreens::makeEndWindow(this, "frmFin", QStringLiteral("Fin"), Look::twips(1830),
                              Look::twips(1215));
    Look::background(this, QColor(0, 0xC0, 0));

    auto *label = new QLabel(QStringLiteral("Fin"), this);
    label->setObjectName(QStringLiteral("lblFin"));
    label->setGeometry(Look::twips(68), Look::twips(60), Look::twips(1695), Look::twips(1095));
    label->setFont(Look::times(48));
    label->setAlignment(Qt::AlignCenter);
    Look::paint(label, QColor(0xFF, 0, 0), Qt::white);
}

void FinScreen::open()
{
    // A second call while the window is up does nothing, so the sound is not played again and the
    // window is not moved back to the centre.
    if (isVisible())
        return;
    EndScreens::playIfWanted(m_services, m_classroom, SoundPlayer::Sound::Fin);
    // Centred only when FullScreenWindow::fills reports false for this window; otherwise its place
    // is left as it is.
    if (!FullScreenWindow::fills(this))
        Look::centre(this);
    show();
}
