// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/PasswordDialog.h"
#include "ui/widgets/BringForward.h"
#include "core/classroom/PasswordStore.h"
#include "core/classroom/Classroom.h"
#include "ui/widgets/Navigator.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/PasswordForm.h"
#include "core/platform/Messages.h"
#include "core/platform/PasswordHasher.h"
#include "core/share/PupilRenames.h"
#include <QLineEdit>
#include <QPushButton>

// The main window owns the dialog and stays disabled from here until ok or done releases it.
PasswordDialog::PasswordDialog(Classroom &classroom, Messages &messages, PasswordHasher *hasher,
                               Navigator &navigator)
    : m_classroom(classroom), m_messages(messages), m_hasher(hasher), m_navigator(navigator)
{
    setObjectName(QStringLiteral("frmMotDePasse"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Mot de passe"));
    const PasswordForm::Controls controls =
        PasswordForm::build(this, QStringLiteral("Tapez le mot de passe :"));
    m_passwordField = controls.typed;
    connect(controls.ok, &QPushButton::clicked, this, &PasswordDialog::ok);

    Look::ownedBy(this, m_navigator.mainWindow());
    Look::centre(this);

    m_navigator.holdMainWindow(this);
}

void PasswordDialog::ok()
{
    // Read before accept() closes the dialog; the window brought forward and the notice's parent
    // use this local.
    QWidget *main = m_navigator.mainWindow();
    m_navigator.releaseMainWindow(this);
    // The field is emptied before the check, so it keeps nothing whatever the outcome.
    QString typed = m_passwordField->text();
    m_passwordField->clear();
    PasswordHasher *hasher = m_hasher;
    // Without a hasher the result is CannotCheck, and the error gives the reason whyCannotCheck
    // finds for a null one.
    const auto check = hasher ? PasswordStore::check(*hasher, typed) : PasswordStore::Check::CannotCheck;
    PasswordStore::forget(typed);
    QString toTell;
    if (check == PasswordStore::Check::Right) {
        // Only a right password reaches the classroom; the other outcomes show an error, and the
        // dialog closes in every case.
        m_classroom.rightPassword();
        // Told here, not at the exercise's end: a pupil reads that screen.
        toTell = PupilRenames::tellTeacher(QDate::currentDate());
    } else if (check == PasswordStore::Check::Wrong) {
        m_messages.error(this, PasswordStore::wrongMessage());
    } else {
        m_messages.error(this, PasswordStore::cannotCheckMessage(PasswordStore::whyCannotCheck(hasher)));
    }
    accept();
    bringForward(main);
    // Skipped when tellTeacher returns nothing; shown over the main window once it is in front.
    if (!toTell.isEmpty())
        m_messages.notice(main, QStringLiteral("Clignomot"), toTell);
}

void PasswordDialog::reject()
{
    m_passwordField->clear();
    // Cancelling is a menu event of its own, told to the classroom before the dialog closes.
    m_classroom.menuEvent(&MenuState::passwordCancelled);
    QDialog::reject();
}

void PasswordDialog::done(int result)
{
    // However the dialog goes, nothing typed stays behind and the main
    // window takes input again.
    m_passwordField->clear();
    m_navigator.releaseMainWindow(this);
    QDialog::done(result);
}
