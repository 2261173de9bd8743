// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

class QWidget;

// Message boxes and the one-line input box. Every window asks through this
// interface so that tests can answer confirmations and read what was shown.
class Messages
{
public:
    virtual ~Messages() = default;
    // Title "Erreur", one OK button, the error (critical) icon.
    virtual void error(QWidget *parent, const QString &text) = 0;
    // Any title, one OK button, the critical icon.
    virtual void critical(QWidget *parent, const QString &title, const QString &text) = 0;
    // Any title, one OK button, no icon.
    virtual void notice(QWidget *parent, const QString &title, const QString &text) = 0;
    // OK and Cancel, no icon; true on OK.
    virtual bool confirm(QWidget *parent, const QString &title, const QString &text) = 0;
    // Oui and Non, the question icon, Non by default; true on Oui.
    virtual bool question(QWidget *parent, const QString &title, const QString &text) = 0;
    // Réessayer and Continuer, the warning icon, Réessayer by default and
    // Continuer on Escape; true on Réessayer.
    virtual bool retry(QWidget *parent, const QString &title, const QString &text) = 0;
    // Oui, Non and Annuler, the question icon, Oui by default and Annuler
    // on Escape.
    enum class Reply { Yes, No, Cancel };
    virtual Reply yesNoCancel(QWidget *parent, const QString &title, const QString &text) = 0;
    // One-line input box holding `text` at first, all of it selected, so
    // that typing replaces it and an arrow key keeps it; ok is false on
    // Cancel.
    virtual QString input(QWidget *parent, const QString &title, const QString &prompt, bool *ok,
                          bool masked = false, const QString &text = QString()) = 0;
    // The save dialog, opened on the proposed path (a folder and a file
    // name); the path chosen, or an empty string on Cancel. filter names the
    // kind of file, e.g. "Tableur (*.csv)".
    virtual QString saveFile(QWidget *parent, const QString &title, const QString &proposedPath,
                             const QString &filter) = 0;
};
