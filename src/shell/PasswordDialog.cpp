// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PasswordDialog.h"
#include "shell/MainWindow.h"
#include "shell/PasswordStore.h"
#include "shell/Program.h"
#include "platform/Look.h"
#include "platform/Messages.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

PasswordDialog::PasswordDialog(Program &program) : m_program(program)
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
    Look::ownedBy(this, m_program.mainWindow());
    Look::centre(this);

    m_program.holdMainWindow(this);
}

void PasswordDialog::ok()
{
    MainWindow *main = m_program.mainWindow();
    m_program.releaseMainWindow(this);
    QString typed = m_motDePasse->text();
    m_motDePasse->clear();
    const bool right = PasswordStore::matches(typed);
    PasswordStore::forget(typed);
    if (right) {
        main->state().rightPassword(!main->pupilName().isEmpty(), !main->className().isEmpty());
        main->applyState();
    } else {
        m_program.services().messages->error(
            this, QStringLiteral("Vous n'avez pas tapé le bon mot de passe !"));
    }
    accept();
    main->raise();
    main->activateWindow();
}

void PasswordDialog::reject()
{
    m_motDePasse->clear();
    MainWindow *main = m_program.mainWindow();
    main->state().passwordCancelled();
    main->applyState();
    QDialog::reject();
}

void PasswordDialog::done(int result)
{
    // However the dialog goes, nothing typed stays behind and the main
    // window takes input again.
    m_motDePasse->clear();
    m_program.releaseMainWindow(this);
    QDialog::done(result);
}
