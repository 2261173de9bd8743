// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/share/FolderLock.h"
#include <QPointer>

class QLabel;

// While the program waits for the data folder's lock, its windows keep
// painting and its timers run: a busy cursor at once, and after a moment a
// note saying who is saving. What the user types or clicks meanwhile waits
// until the lock is got or given up.
class LockWaitNotice : public FolderLock::Waiter
{
public:
    explicit LockWaitNotice(int noteAfterMs = 1000);
    ~LockWaitNotice() override;

    void pause(const LockHolder &holder, qint64 waitedMs, int pauseMs) override;
    void done() override;

private:
    int m_noteAfterMs;
    bool m_busyCursor = false;
    QPointer<QLabel> m_note;
};
