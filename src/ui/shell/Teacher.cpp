// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/Teacher.h"
#include "ui/widgets/BringForward.h"
#include "ui/shell/PasswordDialog.h"
#include "core/classroom/PasswordStore.h"
#include "ui/widgets/Navigator.h"
#include "core/pupils/NameRules.h"
#include "core/platform/Messages.h"
#include "core/platform/PasswordHasher.h"
#include "core/store/DataFiles.h"

namespace {
// Title of every prompt and notice of the password change.
const QString kChangeTitle = QStringLiteral("Changer le mot de passe");
}

Teacher::Teacher(Classroom &classroom, Messages &messages, PasswordHasher *hasher,
                 Navigator &navigator)
    : m_classroom(classroom), m_messages(messages), m_hasher(hasher), m_navigator(navigator)
{
}

Teacher::~Teacher()
{
    // A dialog still open goes with this object.
    delete m_dialog.data();
}

void Teacher::openPasswordDialog()
{
    // One dialog at a time: a later choice shows and raises the existing one instead of building
    // another.
    if (!m_dialog)
        m_dialog = new PasswordDialog(m_classroom, m_messages, m_hasher, m_navigator);
    m_dialog->show();
    bringForward(m_dialog);
}

void Teacher::changePassword()
{
    // Three prompts in order: the current password, the new one, then the new one again; any
    // Cancel ends quietly, and the typed passwords are passed to forget along the way.
    QWidget *main = m_navigator.mainWindow();
    Messages &messages = m_messages;
    PasswordHasher *hasher = m_hasher;
    // Refused before anything is typed: without its hash a password would
    // have to be stored as typed.
    if (const QString why = PasswordStore::whyCannotCheck(hasher); !hasher || !why.isEmpty()) {
        // The message carries the reason whyCannotCheck gives, also when hasher is null.
        messages.error(main, QStringLiteral("Le mot de passe ne peut pas être changé : %1. "
                                            "L'ancien mot de passe reste valable.")
                                 .arg(why));
        return;
    }
    bool ok = false;
    // Only who knows the password changes it, even while the items are open.
    QString current = messages.input(main, kChangeTitle,
                                     QStringLiteral("Tapez le mot de passe actuel :"), &ok, true);
    // A cancelled prompt skips the check, but the text is forgotten either way before ok is looked
    // at.
    const bool known = ok && PasswordStore::matches(*hasher, current);
    PasswordStore::forget(current);
    if (!ok)
        return;
    if (!known) {
        messages.error(main, PasswordStore::wrongMessage()
                                 + QStringLiteral(" Le mot de passe n'a pas été changé."));
        return;
    }
    // ok is reused: each prompt sets it again.
    QString first = messages.input(main, kChangeTitle,
                                   QStringLiteral("Tapez le nouveau mot de passe :"), &ok, true);
    if (!ok) {
        PasswordStore::forget(first);
        return;
    }
    // An empty new password is refused before the second prompt.
    if (first.isEmpty()) {
        messages.error(main, QStringLiteral("Le mot de passe ne peut pas être vide. Le mot de passe "
                                            "n'a pas été changé."));
        return;
    }
    QString second = messages.input(
        main, kChangeTitle, QStringLiteral("Tapez encore une fois le nouveau mot de passe :"), &ok,
        true);
    // Compared before second is forgotten; a cancelled second prompt counts as not the same but
    // returns without a message.
    const bool same = ok && second == first;
    PasswordStore::forget(second);
    if (!ok) {
        PasswordStore::forget(first);
        return;
    }
    if (!same) {
        PasswordStore::forget(first);
        messages.error(main, QStringLiteral("Les deux mots de passe tapés ne sont pas les mêmes. Le "
                                            "mot de passe n'a pas été changé."));
        return;
    }
    // The new password is forgotten after the write whatever its status; a failed write names the
    // settings file and leaves the old password valid.
    const auto status = PasswordStore::change(*hasher, first);
    PasswordStore::forget(first);
    if (status == TextFile::WriteStatus::Ok)
        messages.notice(main, kChangeTitle, QStringLiteral("Le nouveau mot de passe est enregistré."));
    else
        messages.error(main, QStringLiteral("Le nouveau mot de passe n'a pas pu être enregistré dans "
                                            "le fichier %1. L'ancien mot de passe reste valable.")
                                 .arg(QString::fromLatin1(DataFiles::settingsFileName())));
}
