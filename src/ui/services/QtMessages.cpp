// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/QtMessages.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/PasswordForm.h"
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {
// Runs a modal box and returns the standard button that ended it.
int show(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
         QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, parent);
    return box.exec();
}
} // namespace

void QtMessages::error(QWidget *parent, const QString &text)
{
    // An error always carries the title "Erreur" and a single OK button.
    show(parent, QMessageBox::Critical, QStringLiteral("Erreur"), text, QMessageBox::Ok);
}

void QtMessages::critical(QWidget *parent, const QString &title, const QString &text)
{
    show(parent, QMessageBox::Critical, title, text, QMessageBox::Ok);
}

void QtMessages::notice(QWidget *parent, const QString &title, const QString &text)
{
    show(parent, QMessageBox::NoIcon, title, text, QMessageBox::Ok);
}

bool QtMessages::confirm(QWidget *parent, const QString &title, const QString &text)
{
    // Only OK confirms. Cancel, Escape or closing the box all give false.
    return show(parent, QMessageBox::NoIcon, title, text, QMessageBox::Ok | QMessageBox::Cancel)
           == QMessageBox::Ok;
}

bool QtMessages::question(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    // No is the default, so pressing Enter does not answer yes by accident.
    box.setDefaultButton(QMessageBox::No);
    // The French translation of the buttons may be missing.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Oui"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Non"));
    return box.exec() == QMessageBox::Yes;
}

bool QtMessages::retry(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Retry | QMessageBox::Ignore,
                    parent);
    // Enter retries, while Escape or closing the box continues without retrying. Both buttons get
    // fixed object names in the program's cmd style.
    box.setDefaultButton(QMessageBox::Retry);
    box.setEscapeButton(QMessageBox::Ignore);
    box.button(QMessageBox::Retry)->setText(QStringLiteral("&Réessayer"));
    box.button(QMessageBox::Retry)->setObjectName(QStringLiteral("cmdRéessayer"));
    box.button(QMessageBox::Ignore)->setText(QStringLiteral("&Continuer"));
    box.button(QMessageBox::Ignore)->setObjectName(QStringLiteral("cmdContinuer"));
    return box.exec() == QMessageBox::Retry;
}

Messages::Reply QtMessages::yesNoCancel(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Question, title, text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Oui"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Non"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("&Annuler"));
    // Cancel, Escape or closing the box all fall to the default case and give Cancel.
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Reply::Yes;
    case QMessageBox::No:
        return Reply::No;
    default:
        return Reply::Cancel;
    }
}

QString QtMessages::input(QWidget *parent, const QString &title, const QString &prompt, bool *ok,
                          bool masked, const QString &text)
{
    // An unmasked field uses Qt's input box, starting from text; that box sets ok itself.
    if (!masked)
        return QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, text, ok);
    // A password looks the same wherever it is asked.
    QDialog box(parent);
    box.setWindowTitle(title);
    const PasswordForm::Controls controls = PasswordForm::build(&box, prompt);
    // Only the OK button is connected to accept. Any other way out leaves the dialog rejected.
    QObject::connect(controls.ok, &QPushButton::clicked, &box, &QDialog::accept);
    Look::ownedBy(&box, parent);
    Look::centre(&box);
    const bool accepted = box.exec() == QDialog::Accepted;
    // ok may be null when the caller does not need to know how the box ended.
    if (ok)
        *ok = accepted;
    // The typed text is copied out, or left empty on refusal. The field is then cleared so the
    // password does not stay in the widget.
    QString typed = accepted ? controls.typed->text() : QString();
    controls.typed->clear();
    return typed;
}

QString QtMessages::saveFile(QWidget *parent, const QString &title, const QString &proposedPath,
                             const QString &filter)
{
    // Qt's own dialog, which speaks French with the program's translation.
    return QFileDialog::getSaveFileName(parent, title, proposedPath, filter, nullptr,
                                        QFileDialog::DontUseNativeDialog);
}
