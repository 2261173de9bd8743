// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/platform/Messages.h"

// Message boxes and the input box on Qt's standard dialogs.
class QtMessages : public Messages
{
public:
    // A critical box titled "Erreur" with OK only.
    void error(QWidget *parent, const QString &text) override;
    void critical(QWidget *parent, const QString &title, const QString &text) override;
    void notice(QWidget *parent, const QString &title, const QString &text) override;
    // True only for Oui; Non is the default button.
    bool question(QWidget *parent, const QString &title, const QString &text) override;
    bool confirm(QWidget *parent, const QString &title, const QString &text) override;
    // True for Réessayer; Continuer, Escape or closing give false.
    bool retry(QWidget *parent, const QString &title, const QString &text) override;
    Reply yesNoCancel(QWidget *parent, const QString &title, const QString &text) override;
    // text is the starting value of an unmasked field only; a masked field always starts empty. ok
    // may be null.
    QString input(QWidget *parent, const QString &title, const QString &prompt, bool *ok,
                  bool masked, const QString &text = QString()) override;
    QString saveFile(QWidget *parent, const QString &title, const QString &proposedPath,
                     const QString &filter) override;
};
