// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pupils/ScopeChoice.h"
#include "core/classroom/Classroom.h"
#include <QBoxLayout>
#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

// The dialog is the QObject parent, so this object is deleted with it. Both radio labels are
// written once, from the class and pupil names at construction.
ScopeChoice::ScopeChoice(const Classroom &classroom, QDialog *dialog, QBoxLayout *page)
    : QObject(dialog), m_classroom(classroom)
{
    auto *box = new QGroupBox(QStringLiteral("Réglage pour"), dialog);
    box->setObjectName(QStringLiteral("frmPour"));
    auto *layout = new QVBoxLayout(box);
    const QString pupil = classroom.pupilName();
    m_forClass = new QRadioButton(
        QStringLiteral("toute la classe « %1 »").arg(classroom.className()), box);
    m_forClass->setObjectName(QStringLiteral("optClasse"));
    m_forPupil = new QRadioButton(pupil.isEmpty()
                                      ? QStringLiteral("un élève (choisissez-le d'abord)")
                                      : QStringLiteral("l'élève « %1 » seulement").arg(pupil),
                                  box);
    m_forPupil->setObjectName(QStringLiteral("optElève"));
    // With no pupil, the pupil radio cannot be chosen by hand, and chooseFirst falls back to the
    // class.
    m_forPupil->setEnabled(!pupil.isEmpty());
    layout->addWidget(m_forClass);
    layout->addWidget(m_forPupil);
    auto *group = new QButtonGroup(this);
    group->addButton(m_forClass);
    group->addButton(m_forPupil);
    // The `on` test emits `changed` once per switch, not once for each of the two toggled buttons.
    connect(group, &QButtonGroup::buttonToggled, this, [this](QAbstractButton *, bool on) {
        if (on)
            emit changed();
    });
    page->addWidget(box);
}

SettingScope ScopeChoice::scope() const
{
    // Any state other than the pupil radio checked, including no radio checked, counts as the
    // class.
    return m_forPupil->isChecked() ? SettingScope::Pupil : SettingScope::Class;
}

QString ScopeChoice::name() const
{
    return scope() == SettingScope::Pupil ? m_classroom.pupilName() : m_classroom.className();
}

void ScopeChoice::chooseFirst()
{
    // A pupil needing other settings is the usual reason to come here.
    (m_forPupil->isEnabled() ? m_forPupil : m_forClass)->setChecked(true);
}

QLabel *ScopeChoice::addInForce(QBoxLayout *page)
{
    // The page's parent widget is the dialog. This must run before showInForce, which writes into
    // `m_inForce`.
    m_inForce = new QLabel(page->parentWidget());
    m_inForce->setObjectName(QStringLiteral("lblEnVigueur"));
    m_inForce->setWordWrap(true);
    page->addWidget(m_inForce);
    return m_inForce;
}

// With pupil "Léo", `own` true and ownWords "ses propres aides", the text reads "En ce moment,
// pour Léo : <described> (ses propres aides).". With no pupil, the class form is used and `own` is
// ignored.
void ScopeChoice::showInForce(const QString &described, bool own, const QString &ownWords,
                              const QString &classWords)
{
    const QString pupil = m_classroom.pupilName();
    if (pupil.isEmpty())
        m_inForce->setText(QStringLiteral("En ce moment, pour la classe : %1.").arg(described));
    else
        m_inForce->setText(QStringLiteral("En ce moment, pour %1 : %2 (%3).")
                               .arg(pupil, described, own ? ownWords : classWords));
}

// OK is the default button and Annuler is not auto-default, so Enter triggers OK. Annuler rejects
// on its own, while OK's action is left to the caller.
QPushButton *ScopeChoice::addOkCancel(QDialog *dialog, QBoxLayout *page, const QString &okTip)
{
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *okButton = new QPushButton(QStringLiteral("&OK"), dialog);
    okButton->setObjectName(QStringLiteral("cmdOK"));
    okButton->setToolTip(okTip);
    okButton->setDefault(true);
    auto *cancelButton = new QPushButton(QStringLiteral("&Annuler"), dialog);
    cancelButton->setObjectName(QStringLiteral("cmdAnnuler"));
    cancelButton->setToolTip(QStringLiteral("Cliquez ici pour fermer sans rien changer."));
    cancelButton->setAutoDefault(false);
    QObject::connect(cancelButton, &QPushButton::clicked, dialog, &QDialog::reject);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    page->addLayout(buttons);
    return okButton;
}
