// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

class Classroom;
struct Services;
class QFrame;
class QLabel;
class Ticker;

// The congratulation after a score of 90 or more (frmBravo): six coloured
// frames drawn one inside the other at 200 ms, then "Bravo !", with a fanfare
// when sounds are on.
class BravoScreen : public QWidget
{
    Q_OBJECT
public:
    BravoScreen(const Services &services, const Classroom &classroom);

    // The load step, run only when the screen is not shown already.
    void open();
    Ticker *animation() const { return m_animation; }

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void tick();

    const Services &m_services;
    const Classroom &m_classroom;
    Ticker *m_animation;
    qint16 m_lineCount = 0;
    QFrame *m_lignes[6] = {};
    QLabel *m_bravoLabel = nullptr;
};
