// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ClickLabel.h"
#include <QMouseEvent>

// Accepted so the press is not passed on to the parent and the release comes back here.
void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Left button only, released inside: dragging out before release cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    event->accept();
}
