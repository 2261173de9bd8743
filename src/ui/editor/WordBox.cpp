// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/WordBox.h"
#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTextCharFormat>
#include <algorithm>

namespace {
// Red for what the exercise or the store cannot take: too long, empty, a
// character the list cannot hold; orange for a rule of the level.
const QColor kTooLong(220, 0, 0);
// Orange marks the Rule kind; every other kind but None is framed in red.
const QColor kRule(255, 140, 0);
// At most this many suggestions are offered for a misspelt word.
constexpr int kMaxGuesses = 6;
} // namespace

// The speller may be null, and then the context menu offers no suggestions.
WordBox::WordBox(Speller *speller, QWidget *parent) : QLineEdit(parent), m_speller(speller) {}

void WordBox::showHint(const EntryHint &hint)
{
    const bool frameChanged = hint.kind != m_hint.kind;
    m_hint = hint;
    // The two texts are joined by a line break only when both are present; otherwise whichever one
    // is present is shown alone.
    const QString tip = hint.text.isEmpty() || hint.syllables.isEmpty()
                            ? hint.text + hint.syllables
                            : hint.text + u'\n' + hint.syllables;
    setToolTip(tip);
    setAccessibleDescription(tip);
    // The style sheet is rebuilt only when the kind of hint changes; the tooltip and the
    // underlines are refreshed on every call.
    if (frameChanged) {
        if (hint.kind == EntryHint::Kind::None)
            setStyleSheet(QString());
        else
            // The box keeps its own background under the coloured frame.
            setStyleSheet(QStringLiteral("QLineEdit { border: 2px solid %1; background-color: %2; }")
                              .arg((hint.kind == EntryHint::Kind::Rule ? kRule : kTooLong).name(),
                                   palette().color(QPalette::Base).name()));
    }
    underline(hint.misspelt);
}

void WordBox::clearUnderlines()
{
    m_hint.misspelt.clear();
    underline({});
}

// A line edit draws formats only from an input method; the text is not
// touched, only how it is drawn.
void WordBox::underline(const QList<Speller::Word> &words)
{
    // Nothing drawn and nothing to draw: leave the box alone.
    if (isReadOnly() || (words.isEmpty() && !m_underlined))
        return;
    // This remembers whether anything is drawn, so the next empty call clears the underlines once
    // and later empty calls return early.
    m_underlined = !words.isEmpty();
    QTextCharFormat wavy;
    wavy.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    wavy.setUnderlineColor(Qt::red);
    QList<QInputMethodEvent::Attribute> attributes;
    // Input-method format positions count from the cursor, so the word's start is made relative to
    // it. For example, a word at 2 with the cursor at 5 gives -3.
    for (const Speller::Word &word : words)
        attributes.append(QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat,
                                                       word.start - cursorPosition(), word.length,
                                                       wavy));
    // The commit and preedit strings are both empty, so the text stays as it is. An event with no
    // attributes removes formats drawn earlier.
    QInputMethodEvent event(QString(), attributes);
    QCoreApplication::sendEvent(this, &event);
}

QList<QAction *> WordBox::suggestionActions(int position, QObject *parent)
{
    QList<QAction *> actions;
    if (!m_speller || isReadOnly())
        return actions;
    // Only the first misspelt word covering the position is used. The end is inclusive, so a word
    // starting at 3 with length 4 answers for positions 3 to 7, including just after its last
    // letter.
    for (const Speller::Word &word : std::as_const(m_hint.misspelt)) {
        if (position < word.start || position > word.start + word.length)
            continue;
        const QString misspelt = text().mid(word.start, word.length);
        const QStringList guesses = m_speller->suggestions(misspelt).mid(0, kMaxGuesses);
        for (const QString &guess : guesses) {
            // The actions are parented to the given object (the menu), so they are freed with it.
            auto *action = new QAction(guess, parent);
            connect(action, &QAction::triggered, this, [this, word, misspelt, guess] {
                // Only if the word is still there as it was.
                if (text().mid(word.start, word.length) != misspelt)
                    return;
                // Selecting the word and then inserting replaces only that word and keeps the
                // change on the box's undo stack.
                setSelection(word.start, word.length);
                insert(guess);
            });
            actions.append(action);
        }
        // A disabled entry tells the teacher that the speller had nothing to offer for the word.
        if (guesses.isEmpty()) {
            auto *none = new QAction(QStringLiteral("Aucune suggestion pour « %1 »").arg(misspelt), parent);
            none->setEnabled(false);
            actions.append(none);
        }
        break;
    }
    return actions;
}

void WordBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    const QList<QAction *> guesses = suggestionActions(cursorPositionAt(event->pos()), menu);
    if (!guesses.isEmpty()) {
        // The suggestions and then a separator go before the standard entries. In an empty menu,
        // value(0) is null and they are appended instead.
        QAction *first = menu->actions().value(0);
        menu->insertActions(first, guesses);
        menu->insertSeparator(first);
    }
    // The word under the mouse, or the first one.
    const QString entry = text();
    // The click is widened over letters on both sides. For example, in "la mer" a click at 4 gives
    // start 3 and end 6, which is "mer".
    int at = std::clamp(cursorPositionAt(event->pos()), 0, int(entry.size()));
    int start = at, end = at;
    while (start > 0 && entry.at(start - 1).isLetter())
        --start;
    while (end < entry.size() && entry.at(end).isLetter())
        ++end;
    // With no letter under the mouse, the first run of letters is taken instead: in "12 abc" the
    // digits are skipped and the word is "abc".
    if (start == end) {
        start = 0;
        while (start < entry.size() && !entry.at(start).isLetter())
            ++start;
        end = start;
        while (end < entry.size() && entry.at(end).isLetter())
            ++end;
    }
    const QString word = entry.mid(start, end - start);
    // The syllable correction entry needs both a word and an editable box; it hands the word on
    // through the signal.
    if (!word.isEmpty() && !isReadOnly()) {
        menu->addSeparator();
        QAction *correct = menu->addAction(QStringLiteral("Corriger les syllabes de « %1 »…").arg(word));
        correct->setObjectName(QStringLiteral("actCorrigerSyllabes"));
        connect(correct, &QAction::triggered, this, [this, word] { emit syllablesCorrectionAsked(word); });
    }
    // The menu deletes itself once it closes, because popup() returns at once without waiting for
    // it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
