// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/editing/ListHints.h"
#include <QLineEdit>

class QAction;
class Speller;

// A box Mot(i) of a word editor that shows the hints of its entry: a red
// frame when the entry is too long for its box, holds a character the list
// cannot keep or is empty where a store refused it, an orange one when it
// breaks a rule of its level, the reason in its tooltip, and a wavy red line under
// the words the dictionary does not know, with the dictionary's guesses at
// the top of its context menu. Its tooltip and accessible description also
// say how the entry is cut into written syllables, which its context menu
// offers to correct.
class WordBox : public QLineEdit
{
    Q_OBJECT
public:
    WordBox(Speller *speller, QWidget *parent);

    void showHint(const EntryHint &hint);
    const EntryHint &hint() const { return m_hint; }
    // Drops the underlines at once: the words under them are being changed.
    void clearUnderlines();

    // The guesses for the unknown word at a place of the text, as actions
    // that put the guess in its place; none away from an unknown word.
    QList<QAction *> suggestionActions(int position, QObject *parent);

signals:
    // The teacher asks to correct how a word of the entry is cut into
    // syllables.
    void syllablesCorrectionAsked(const QString &word);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void underline(const QList<Speller::Word> &words);

    Speller *m_speller;
    EntryHint m_hint;
    bool m_underlined = false;
};
