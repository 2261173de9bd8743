// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/ListHints.h"
#include "data/BoxFit.h"
#include "data/WordRules.h"
#include "exercises/LevelTable.h"

namespace ListHints {

QString tooLongText(int millimetres)
{
    return QStringLiteral("Trop long : ce mot ne tiendra pas dans la case (%1 mm de trop)")
        .arg(millimetres);
}

QList<EntryHint> compute(int level, const QStringList &entries, Speller *speller)
{
    // The number of positions in each group, used to turn an entry's index into its box position.
    const int positions = Levels::level(level).positions;
    QList<EntryHint> hints(entries.size());
    for (const WordRules::Hint &rule : WordRules::check(level, entries)) {
        EntryHint &hint = hints[rule.line];
        hint.kind = EntryHint::Kind::Rule;
        // When several rules give the same text for one line, that text appears only once in the
        // tooltip.
        if (!hint.text.contains(rule.text))
            hint.text += (hint.text.isEmpty() ? QString() : QStringLiteral("\n")) + rule.text;
    }
    for (int i = 0; i < entries.size(); ++i) {
        const QString &entry = entries.at(i);
        if (entry.isEmpty())
            continue;
        EntryHint &hint = hints[i];
        // The position is 1-based within the group: with 4 positions, entry 7 gives 7 % 4 + 1 = 4.
        const int overrun = BoxFit::overrun(level, i % positions + 1, entry);
        if (overrun > 0) {
            // TooLong overrides a Rule kind, and its text goes first in the tooltip.
            hint.kind = EntryHint::Kind::TooLong;
            hint.text.prepend(tooLongText(BoxFit::millimetres(overrun)) +
                              (hint.text.isEmpty() ? QString() : QStringLiteral("\n")));
        }
        // Without a speller, misspelt stays empty and no dictionary lines are added.
        if (speller) {
            hint.misspelt = speller->unknownWords(entry);
            for (const Speller::Word &word : std::as_const(hint.misspelt))
                hint.text += (hint.text.isEmpty() ? QString() : QStringLiteral("\n")) +
                             QStringLiteral("« %1 » n'est pas dans le dictionnaire.")
                                 .arg(entry.mid(word.start, word.length));
        }
    }
    return hints;
}

QString saveQuestion(int level, const QStringList &entries, const QList<EntryHint> &hints,
                     int firstLine, int count)
{
    QStringList listed;
    // Only lines inside the slice and inside the hint list are counted, and entries is indexed in
    // step with hints.
    for (int i = firstLine; i < firstLine + count && i < hints.size(); ++i)
        if (hints.at(i).any())
            listed.append(QStringLiteral("« %1 » : %2")
                              .arg(entries.at(i), QString(hints.at(i).text).replace(u'\n', u' ')));
    if (listed.isEmpty())
        return QString();
    const QString head = listed.size() == 1
                             ? QStringLiteral("1 mot ne suit pas la règle du niveau %1.").arg(level)
                             : QStringLiteral("%1 mots ne suivent pas la règle du niveau %2.")
                                   .arg(listed.size())
                                   .arg(level);
    // A message box must stay on the screen.
    constexpr int shown = 12;
    // Up to 13 items are shown in full, since a "1 autres" line would take the same room. With 20
    // items, the first 12 stay and "… et 8 autres." follows.
    if (listed.size() > shown + 1) {
        const qsizetype more = listed.size() - shown;
        listed.resize(shown);
        listed.append(QStringLiteral("… et %1 autres.").arg(more));
    }
    return head + QStringLiteral(" Enregistrer quand même ?\n\n") + listed.join(u'\n');
}

} // namespace ListHints
