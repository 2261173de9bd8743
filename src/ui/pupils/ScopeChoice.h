// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/pupils/ScopedSettings.h"
#include <QObject>
#include <QString>

class Classroom;
class QBoxLayout;
class QDialog;
class QLabel;
class QPushButton;
class QRadioButton;

// What the teacher's settings dialogs (the flash durations, the reading
// aids) share: the "Réglage pour" box, which sets either the chosen class or
// its chosen pupil alone (the pupil first when there is one), the line that
// says what is in force now, and OK and Annuler.
class ScopeChoice : public QObject
{
    Q_OBJECT
public:
    // Adds the box to the top of the dialog's page.
    ScopeChoice(const Classroom &classroom, QDialog *dialog, QBoxLayout *page);

    SettingScope scope() const;
    // The class's name or the pupil's, as the scope says.
    QString name() const;
    // The class or pupil first offered: the pupil when there is one.
    void chooseFirst();

    // "lblEnVigueur", added to the page.
    QLabel *addInForce(QBoxLayout *page);
    // "En ce moment, pour Léo : 1500 ms et 1200 ms (le réglage de la classe).":
    // `described` is what is in force, `own` says whether it is the pupil's
    // own, in the words given for each case.
    void showInForce(const QString &described, bool own, const QString &ownWords,
                     const QString &classWords);

    // OK (its tip given) and Annuler, at the bottom of the page; OK is
    // returned for the dialog to connect.
    static QPushButton *addOkCancel(QDialog *dialog, QBoxLayout *page, const QString &okTip);

signals:
    void changed();

private:
    const Classroom &m_classroom;
    QRadioButton *m_forClass = nullptr;
    QRadioButton *m_forPupil = nullptr;
    QLabel *m_inForce = nullptr;
};
