// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/editing/ListHints.h"
#include "core/pupils/SyllableFile.h"
#include "core/levels/BoxFit.h"
#include "core/store/CharacterNames.h"
#include "core/store/TextFile.h"
#include "core/levels/WordRules.h"
#include "core/levels/LevelTable.h"

namespace ListHints {

namespace {
// Adds the sentence on a line of its own unless the tooltip already contains it, so a rule
// reported twice for the same entry shows once.
void addSentence(EntryHint &hint, const QString &sentence)
{
    if (!hint.text.contains(sentence))
        hint.text += (hint.text.isEmpty() ? QString() : QStringLiteral("\n")) + sentence;
}

} // namespace

QString tooLongText(int millimetres)
{
    return QStringLiteral("Trop long : dépasse la case de %1 mm.").arg(millimetres);
}

// Rule hints come first, then each non-empty entry gets its syllables, a prepended length
// sentence, appended spelling sentences and, last, a prepended character sentence, so the
// character fault reads first and its kind wins over the others.
QList<EntryHint> compute(int level, const QStringList &entries, Speller *speller)
{
    const int positions = Levels::level(level).positions;
    QList<EntryHint> hints(entries.size());
    for (const WordRules::Hint &rule : WordRules::check(level, entries)) {
        // Rule hints index the list in file order, the same order as entries and hints.
        EntryHint &hint = hints[rule.line];
        hint.kind = EntryHint::Kind::Rule;
        hint.breaksRule = true;
        addSentence(hint, rule.text);
    }
    const Syllables::Splitter syllables = Syllables::read();
    for (int i = 0; i < entries.size(); ++i) {
        const QString &entry = entries.at(i);
        // An empty entry keeps only its rule hints; markEmpty frames it later, after a refused
        // store.
        if (entry.isEmpty())
            continue;
        EntryHint &hint = hints[i];
        // A character the list cannot hold is never quoted: no usual font
        // draws it.
        if (TextFile::firstUnencodableCharacter(entry).isEmpty())
            hint.syllables = QStringLiteral("Syllabes : ") + syllables.hyphenated(entry);
        // The position within the group counts from 1: on level 5, with 12 positions, entry 13 is
        // position 2 of the second group.
        const int overrun = BoxFit::overrun(level, i % positions + 1, entry);
        if (overrun > 0) {
            // Overrides a Rule kind set above, and the length sentence goes before the rule
            // sentences.
            hint.kind = EntryHint::Kind::TooLong;
            hint.tooLong = true;
            hint.text.prepend(tooLongText(BoxFit::millimetres(overrun)) +
                              (hint.text.isEmpty() ? QString() : QStringLiteral("\n")));
        }
        if (speller) {
            hint.misspelt = speller->unknownWords(entry);
            for (const Speller::Word &word : std::as_const(hint.misspelt))
                addSentence(hint, QStringLiteral("« %1 » n'est pas dans le dictionnaire.")
                                      .arg(CharacterNames::shown(entry.mid(word.start, word.length))));
        }
        // Checked after every other fault, so Unencodable is the kind left and its sentence ends
        // up at the top of the tooltip.
        const QString bad = TextFile::firstUnencodableCharacter(entry);
        if (!bad.isEmpty()) {
            hint.kind = EntryHint::Kind::Unencodable;
            QString sentence = CharacterNames::notKept(bad) + QStringLiteral(" : remplacez-le.");
            // Capitalises the first character so the sentence opens the tooltip properly.
            sentence[0] = sentence.at(0).toUpper();
            hint.text.prepend(sentence + (hint.text.isEmpty() ? QString() : QStringLiteral("\n")));
        }
    }
    return hints;
}

void markEmpty(QList<EntryHint> &hints, const QStringList &entries, int firstLine, int count)
{
    // Stops at the end of the list even if the slice reaches past it; the empty message replaces
    // any text the entry had.
    for (int i = firstLine; i < firstLine + count && i < entries.size(); ++i)
        if (entries.at(i).isEmpty()) {
            hints[i].kind = EntryHint::Kind::Empty;
            hints[i].text = QStringLiteral("Case vide : complétez-la avant d'enregistrer.");
        }
}

QString saveQuestion(int level, const QStringList &entries, const QList<EntryHint> &hints,
                     int firstLine, int count)
{
    QStringList listed;
    int tooLong = 0;
    int misspelt = 0;
    int rule = 0;
    // Only entries with a hint are counted and listed; each bool adds 0 or 1.
    for (int i = firstLine; i < firstLine + count && i < hints.size(); ++i) {
        const EntryHint &hint = hints.at(i);
        if (!hint.any())
            continue;
        tooLong += hint.tooLong;
        // An entry counts once however many unknown words it holds.
        misspelt += !hint.misspelt.isEmpty();
        rule += hint.breaksRule;
        listed.append(QStringLiteral("« %1 » — %2")
                          .arg(CharacterNames::shown(entries.at(i)),
                               QString(hint.text).replace(u'\n', u' ')));
    }
    // Nothing left to report: the caller gets an empty question.
    if (listed.isEmpty())
        return QString();
    // Each kind of fault in a sentence of its own.
    QStringList faults;
    if (tooLong == 1)
        faults.append(QStringLiteral("1 case a un texte trop long."));
    else if (tooLong > 1)
        faults.append(QStringLiteral("%1 cases ont un texte trop long.").arg(tooLong));
    if (misspelt == 1)
        faults.append(QStringLiteral("1 case a un mot que le dictionnaire ne connaît pas."));
    else if (misspelt > 1)
        faults.append(QStringLiteral("%1 cases ont des mots que le dictionnaire ne connaît pas.")
                          .arg(misspelt));
    if (rule == 1)
        faults.append(QStringLiteral("1 case ne suit pas la règle du niveau %1.").arg(level));
    else if (rule > 1)
        faults.append(QStringLiteral("%1 cases ne suivent pas la règle du niveau %2.")
                          .arg(rule)
                          .arg(level));
    // A message box must stay on the screen.
    constexpr int shown = 12;
    // Cuts only past 13 entries, so a single leftover is listed rather than replaced by an "… et 1
    // autres" line: 13 entries show whole, 20 show 12 and "… et 8 autres."
    if (listed.size() > shown + 1) {
        const qsizetype more = listed.size() - shown;
        listed.resize(shown);
        listed.append(QStringLiteral("… et %1 autres.").arg(more));
    }
    return faults.join(u' ') + QStringLiteral(" Enregistrer quand même ?\n\n") + listed.join(u'\n');
}

} // namespace ListHints
