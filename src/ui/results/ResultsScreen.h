// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>

class Classroom;
class Messages;
class Navigator;
class QLabel;

// What the two results screens share: shown without a modal loop, they keep
// the main window disabled while they are open and enable it again however
// they close (Fermer, Escape or the system's close command). Each opening
// builds a fresh window, deleted when it closes.
class ResultsScreen : public QDialog
{
    Q_OBJECT
protected:
    ResultsScreen(Classroom &classroom, Navigator &navigator, Messages &messages);
    void done(int result) override;

    // A blue heading whose left edge stands over a column (from 1) of the
    // fixed-pitch text shown in `view`, which starts `inset` pixels inside it.
    QLabel *heading(const char *name, const QString &text, QWidget *view, int inset, int column);
    // The width a scrolled view needs to show the widest record whole.
    static int recordsWidth(QWidget *view, int inset);

    Classroom &m_classroom;
    Navigator &m_navigator;
    Messages &m_messages;
};
