// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;

// The look of every dialog where the teacher types a password, the password
// dialog frmMotDePasse and the password asked before leaving the pupil mode
// or changing the password alike: orange, the prompt on light orange at the
// top left, the masked box below it, OK and Annuler at the right. A longer
// prompt widens the dialog.
namespace PasswordForm {

struct Controls
{
    QLabel *prompt = nullptr;    // lblMotDePasse
    QLineEdit *typed = nullptr;  // txtMotDePasse, one "*" per character
    QPushButton *ok = nullptr;   // cmdOK, the default button
    QPushButton *cancel = nullptr; // cmdAnnuler, Escape
};

// Builds the controls in the dialog and sizes it. Annuler rejects the
// dialog; what OK does is the caller's.
Controls build(QDialog *dialog, const QString &prompt);

} // namespace PasswordForm
