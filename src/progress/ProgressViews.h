// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/Services.h"
#include <QList>
#include <QPointer>
#include <QString>

class QWidget;
class ClassTableWindow;
class ProgressWindow;

// Opens the progress windows: a pupil's chart, the class table (whose rows
// open charts) and the class export. Several can be open at once; none
// blocks another window. Each opening reads the files afresh.
class ProgressViews
{
public:
    explicit ProgressViews(const Services &services);
    ~ProgressViews();

    ProgressWindow *openPupil(const QString &className, const QString &pupil);
    ClassTableWindow *openClassTable(const QString &className);
    bool exportClass(QWidget *parent, const QString &className);

    // Closes every window this opened.
    void closeAll();

private:
    void keep(QWidget *window);

    Services m_services;
    QList<QPointer<QWidget>> m_windows;
};
