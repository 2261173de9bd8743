// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/PasswordForm.h"
#include "ui/widgets/Look.h"
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace PasswordForm {

Controls build(QDialog *dialog, const QString &prompt)
{
    constexpr int kMargin = 12;
    constexpr int kBoxWidth = 220;
    constexpr int kGap = 18;
    constexpr int kButtonWidth = 100;

    dialog->setFont(Look::times(12));
    // The dialog's own background; the prompt gets a lighter ground of its own below.
    Look::background(dialog, QColor(255, 128, 0));

    Controls c;
    c.prompt = new QLabel(prompt, dialog);
    c.prompt->setObjectName(QStringLiteral("lblMotDePasse"));
    Look::paint(c.prompt, Qt::black, QColor(255, 192, 128));
    c.prompt->move(kMargin, 14);
    // Sized to its text before its right edge is read to place the buttons.
    c.prompt->adjustSize();

    c.typed = new QLineEdit(dialog);
    c.typed->setObjectName(QStringLiteral("txtMotDePasse"));
    c.typed->setAccessibleName(QStringLiteral("Mot de passe"));
    c.typed->setEchoMode(QLineEdit::Password);
    // One "*" per typed character, whatever the style would draw.
    c.typed->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    c.typed->setToolTip(QStringLiteral("Tapez le mot de passe dans cette zone."));
    c.typed->setGeometry(kMargin, 54, kBoxWidth, 30);

    // The buttons stand right of the prompt and of the box.
    const int left = std::max(kMargin + kBoxWidth, c.prompt->geometry().right() + 1) + kGap;
    c.ok = new QPushButton(QStringLiteral("&OK"), dialog);
    c.ok->setObjectName(QStringLiteral("cmdOK"));
    c.ok->setToolTip(QStringLiteral("Cliquez ici pour aller à la suite."));
    c.ok->setGeometry(left, 12, kButtonWidth, 32);
    c.ok->setDefault(true);

    c.cancel = new QPushButton(QStringLiteral("&Annuler"), dialog);
    c.cancel->setObjectName(QStringLiteral("cmdAnnuler"));
    c.cancel->setToolTip(QStringLiteral("Cliquez ici pour annuler."));
    c.cancel->setGeometry(left, 53, kButtonWidth, 32);
    // Only OK answers Enter, so Enter in the box never cancels.
    c.cancel->setAutoDefault(false);
    QObject::connect(c.cancel, &QPushButton::clicked, dialog, &QDialog::reject);

    QWidget::setTabOrder(c.typed, c.ok);
    QWidget::setTabOrder(c.ok, c.cancel);
    // Given before the dialog is shown, the focus lands in the box when it opens.
    c.typed->setFocus();

    // The width leaves the same margin to the right of the buttons as on the left of the box.
    dialog->resize(left + kButtonWidth + kMargin, 98);
    // Called after resize(), since it fixes the size the dialog has at that moment.
    Look::makeFixedDialog(dialog);
    return c;
}

} // namespace PasswordForm
