// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PasswordDialog.h"
#include "shell/PasswordStore.h"
#include "core/Classroom.h"
#include "widgets/Navigator.h"
#include "widgets/Look.h"
#include "platform/Messages.h"
#include "platform/PasswordHasher.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

PasswordDialog::PasswordDialog(Classroom &classroom, Messages &messages, PasswordHasher *hasher,
                               Navigator &navigator)
    : m_classroom(classroom), m_messages(messages), m_hasher(hasher), m_navigator(navigator)
{
    setObjectName(QStringLiteral("frmMotDePasse"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Mot de passe"));
    setFont(Look::times(12));
    Look::background(this, QColor(255, 128, 0));

    auto *label = new QLabel(QStringLiteral("Tapez le mot de passe :"), this);
    label->setObjectName(QStringLiteral("lblMotDePasse"));
    Look::paint(label, Qt::black, QColor(255, 192, 128));
    label->move(12, 14);
    label->adjustSize();

    m_motDePasse = new QLineEdit(this);
    m_motDePasse->setObjectName(QStringLiteral("txtMotDePasse"));
    m_motDePasse->setAccessibleName(QStringLiteral("Mot de passe"));
    m_motDePasse->setEchoMode(QLineEdit::Password);
    // One "*" per typed character, whatever the style would draw.
    m_motDePasse->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    m_motDePasse->setToolTip(QStringLiteral("Tapez le mot de passe dans cette zone."));
    m_motDePasse->setGeometry(12, 54, 220, 30);

    auto *okButton = new QPushButton(QStringLiteral("&OK"), this);
    okButton->setObjectName(QStringLiteral("cmdOK"));
    okButton->setToolTip(QStringLiteral("Cliquez ici pour aller à la suite."));
    okButton->setGeometry(250, 12, 100, 32);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &PasswordDialog::ok);

    auto *annuler = new QPushButton(QStringLiteral("&Annuler"), this);
    annuler->setObjectName(QStringLiteral("cmdAnnuler"));
    annuler->setToolTip(QStringLiteral("Cliquez ici pour annuler."));
    annuler->setGeometry(250, 53, 100, 32);
    annuler->setAutoDefault(false);
    connect(annuler, &QPushButton::clicked, this, &PasswordDialog::reject);

    setTabOrder(m_motDePasse, okButton);
    setTabOrder(okButton, annuler);
    m_motDePasse->setFocus();

    resize(362, 98);
    Look::makeFixedDialog(this);
    Look::ownedBy(this, m_navigator.mainWindow());
    Look::centre(this);

    m_navigator.holdMainWindow(this);
}

void PasswordDialog::ok()
{
    QWidget *main = m_navigator.mainWindow();
    m_navigator.releaseMainWindow(this);
    QString typed = m_motDePasse->text();
    m_motDePasse->clear();
    PasswordHasher *hasher = m_hasher;
    const auto check = hasher ? PasswordStore::check(*hasher, typed) : PasswordStore::Check::CannotCheck;
    PasswordStore::forget(typed);
    if (check == PasswordStore::Check::Right) {
        m_classroom.rightPassword();
    } else if (check == PasswordStore::Check::Wrong) {
        m_messages.error(this, PasswordStore::wrongMessage());
    } else {
        m_messages.error(this, PasswordStore::cannotCheckMessage(PasswordStore::whyCannotCheck(hasher)));
    }
    accept();
    main->raise();
    main->activateWindow();
}

void PasswordDialog::reject()
{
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
