// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/AboutBox.h"
#include "ui/widgets/Navigator.h"
#include "ui/widgets/Look.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AboutBox::AboutBox(Navigator &navigator) : m_navigator(navigator)
{
    setObjectName(QStringLiteral("frmApropos"));
    setWindowTitle(QStringLiteral("A propos "));
    Look::background(this, Qt::white);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 16, 30, 16);
    layout->setSpacing(10);
    // The box takes exactly the size of its contents and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    QLabel *title = Look::label(this, "Label1", QStringLiteral("CLIGNOMOT"), {}, Look::times(36),
                                QColor(255, 0, 0), Qt::white);
    // Sized to its text, centred in the box.
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addWidget(Look::label(this, "Label5",
                                  QStringLiteral("Logiciel d'entraînement à une lecture rapide"),
                                  {}, Look::times(16, true), QColor(0, 0, 192), Qt::white));
    layout->addWidget(
        Look::label(this, "Label6",
                    QStringLiteral("10 exercices différents avec vitesse rapide ou très rapide"),
                    {}, Look::times(14), QColor(128, 0, 128), Qt::white));

    // Stretches on both sides keep the two labels together and centred.
    auto *author = new QHBoxLayout;
    author->setSpacing(6);
    author->addStretch();
    author->addWidget(Look::label(this, "Label2", QStringLiteral("Logiciel libre"), {},
                                  Look::times(12), QColor(64, 64, 64), Qt::white));
    author->addWidget(Look::label(this, "Label3", QStringLiteral("pour l'école primaire"), {},
                                  Look::times(12), QColor(0, 0, 255), Qt::white));
    author->addStretch();
    layout->addLayout(author);

    layout->addWidget(Look::label(this, "Label4", QStringLiteral("Années 2002 - 2007"), {},
                                  Look::times(12), QColor(0, 128, 0), Qt::white));
    // The version the build and the package carry, and the licence that
    // makes it free software.
    layout->addWidget(Look::label(this, "lblVersion",
                                  QStringLiteral("Version %1 — licence GNU GPL version 3 ou "
                                                 "ultérieure")
                                      .arg(QStringLiteral(CLIGNOMOT_VERSION)),
                                  {}, Look::times(10), QColor(64, 64, 64), Qt::white));

    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setFont(Look::times(12));
    ok->setMinimumWidth(100);
    // Default button, so Enter closes the box.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addSpacing(6);
    layout->addWidget(ok, 0, Qt::AlignHCenter);

    // The size is fixed before centring, so centring uses the final size.
    adjustSize();
    Look::makeFixedDialog(this);
    Look::ownedBy(this, m_navigator.mainWindow());
    Look::centre(this);
}

// Escape and the close command end the box as OK does, so it always ends accepted.
void AboutBox::reject()
{
    accept();
}

void AboutBox::showEvent(QShowEvent *event)
{
    // Holding on show and releasing on hide keeps the main window disabled exactly while the box
    // is visible.
    setMainEnabled(false);
    QDialog::showEvent(event);
}

void AboutBox::hideEvent(QHideEvent *event)
{
    setMainEnabled(true);
    QDialog::hideEvent(event);
}

// Enabling releases the hold this box has on the main window; disabling takes one.
void AboutBox::setMainEnabled(bool enabled)
{
    if (enabled)
        m_navigator.releaseMainWindow(this);
    else
        m_navigator.holdMainWindow(this);
}
