// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PasswordDialog.h"
#include "shell/PasswordStore.h"
#include "core/Classroom.h"
#include "widgets/Navigator.h"
#include "widgets/Look.h"
#include "widgets/PasswordForm.h"
#include "platform/Messages.h"
#include "platform/PasswordHasher.h"
#include <QLineEdit>
#include <QPushButton>

// Builds the form and hooks OK to ok(); Annuler, Escape and closing reach reject(). The dialog is
// owned by and centred over the main window, and it holds the main window until done() releases
// it.
PasswordDialog::PasswordDialog(Classroom &classroom, Messages &messages, PasswordHasher *hasher,
                               Navigator &navigator)
    : m_classroom(classroom), m_messages(messages), m_hasher(hasher), m_navigator(navigator)
{
    setObjectName(QStringLiteral("frmMotDePasse"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Mot de passe"));
    const PasswordForm::Controls controls =
        PasswordForm::build(this, QStringLiteral("Tapez le mot de passe :"));
    m_motDePasse = controls.typed;
    connect(controls.ok, &QPushButton::clicked, this, &PasswordDialog::ok);

    Look::ownedBy(this, m_navigator.mainWindow());
    Look::centre(this);

    m_navigator.holdMainWindow(this);
}

void PasswordDialog::ok()
{
    // The main window is fetched first so that it can be raised once the dialog has accepted.
    QWidget *main = m_navigator.mainWindow();
    m_navigator.releaseMainWindow(this);
    // The field is cleared at once, so only this local copy holds the typed text until forget()
    // overwrites it after the check.
    QString typed = m_motDePasse->text();
    m_motDePasse->clear();
    PasswordHasher *hasher = m_hasher;
    // Without a hasher there is nothing to check against, and the outcome is taken as CannotCheck.
    const auto check = hasher ? PasswordStore::check(*hasher, typed) : PasswordStore::Check::CannotCheck;
    PasswordStore::forget(typed);
    // Right unlocks the teacher's items; Wrong and CannotCheck each show their own message over
    // this dialog.
    if (check == PasswordStore::Check::Right) {
        m_classroom.rightPassword();
    } else if (check == PasswordStore::Check::Wrong) {
        m_messages.error(this, PasswordStore::wrongMessage());
    } else {
        m_messages.error(this, PasswordStore::cannotCheckMessage(PasswordStore::whyCannotCheck(hasher)));
    }
    // The dialog is accepted whatever the outcome, and the main window is brought back to the
    // front afterwards.
    accept();
    main->raise();
    main->activateWindow();
}

void PasswordDialog::reject()
{
    // Cancelling tells the classroom, which then locks the teacher's items; QDialog::reject() then
    // goes through done().
    m_motDePasse->clear();
    m_classroom.passwordCancelled();
    QDialog::reject();
}

void PasswordDialog::done(int result)
{
    // However the dialog goes, nothing typed stays behind and the main
    // window takes input again.
    m_motDePasse->clear();
    m_navigator.releaseMainWindow(this);
    QDialog::done(result);
}
