// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/LockWaitNotice.h"
#include "core/share/LockedEdits.h"
#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>

LockWaitNotice::LockWaitNotice(int noteAfterMs) : m_noteAfterMs(noteAfterMs) {}

LockWaitNotice::~LockWaitNotice()
{
    // done also runs when the notice is destroyed, so a wait that ends between pauses still
    // removes the note and restores the cursor.
    done();
}

void LockWaitNotice::pause(const LockHolder &holder, qint64 waitedMs, int pauseMs)
{
    // The override cursor is pushed once per wait and popped once in done, keeping the
    // application's cursor stack balanced.
    if (!m_busyCursor) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_busyCursor = true;
    }
    // The note appears only once, when the wait reaches the threshold (1000 ms by default).
    if (waitedMs >= m_noteAfterMs && !m_note) {
        // Above the window that asked (the main window at start, when none
        // is active yet), never taking its focus.
        QWidget *over = QApplication::activeWindow();
        // With no active window, the first visible top-level window that is not a tool window is
        // taken; if there is none the note has no parent and is not moved.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (!over && w->isVisible() && !w->windowFlags().testFlag(Qt::Tool))
                over = w;
        m_note = new QLabel(LockedEdits::waitingMessage(holder), over,
                            Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        m_note->setObjectName(QStringLiteral("lblAttenteVerrou"));
        m_note->setAttribute(Qt::WA_ShowWithoutActivating);
        m_note->setWordWrap(true);
        m_note->setFrameStyle(QFrame::Box);
        m_note->setMargin(12);
        m_note->setFixedWidth(420);
        m_note->adjustSize();
        if (const QWidget *parent = m_note->parentWidget())
            m_note->move(parent->frameGeometry().center() - m_note->rect().center());
        m_note->show();
    }
    QEventLoop loop;
    QTimer::singleShot(pauseMs, &loop, &QEventLoop::quit);
    // For pauseMs the nested loop runs painting and timers, while user input is held until later.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void LockWaitNotice::done()
{
    // Deleting a null QPointer does nothing, so done may run more than once.
    delete m_note;
    if (m_busyCursor) {
        QApplication::restoreOverrideCursor();
        m_busyCursor = false;
    }
}
