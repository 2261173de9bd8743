// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/ProgressViews.h"
#include "progress/ClassTableWindow.h"
#include "progress/ProgressWindow.h"
#include "progress/ResultsExport.h"

ProgressViews::ProgressViews(const Services &services) : m_services(services) {}

ProgressViews::~ProgressViews()
{
    closeAll();
}

ProgressWindow *ProgressViews::openPupil(const QString &className, const QString &pupil)
{
    // ProgressWindow deletes itself on close, so the QPointer kept here becomes null rather than
    // dangling.
    auto *w = new ProgressWindow(m_services, className, pupil);
    keep(w);
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

ClassTableWindow *ProgressViews::openClassTable(const QString &className)
{
    // Each row chosen in the class table opens that pupil's chart through openPupil, with the
    // class name captured by value.
    auto *w = new ClassTableWindow(m_services, className, [this, className](const QString &pupil) {
        openPupil(className, pupil);
    });
    keep(w);
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

void ProgressViews::keep(QWidget *window)
{
    // Pointers to windows already closed and deleted are dropped first, so the list does not grow
    // with every opening.
    m_windows.removeIf([](const QPointer<QWidget> &w) { return w.isNull(); });
    m_windows.append(window);
}

bool ProgressViews::exportClass(QWidget *parent, const QString &className)
{
    return ResultsExport::exportClass(parent, m_services, className);
}

void ProgressViews::closeAll()
{
    // The list is emptied before any window is deleted; deleting the data of a null QPointer does
    // nothing.
    const auto windows = std::exchange(m_windows, {});
    for (const QPointer<QWidget> &w : windows)
        delete w.data();
}
