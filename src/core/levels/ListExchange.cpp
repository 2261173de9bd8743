// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/levels/ListExchange.h"
#include "core/store/CharacterNames.h"
#include "core/store/TextFile.h"
#include "core/levels/LevelTable.h"

namespace ListExchange {
namespace {

// One non-blank line of the brought file, kept with its line number so that every problem in the
// report can point the teacher to the line.
struct Line
{
    int number; // in the file, from 1
    QString text;
};

// The groups of the file: runs of lines between blank lines.
QList<QList<Line>> groupsOf(const QString &text)
{
    QList<QList<Line>> groups;
    // Tells whether the previous line had text. A blank line closes the group, and the next line
    // with text opens a new one. So "a", "b", "", "", "c" gives the groups {a, b} and {c}, and
    // several blank lines in a row never make an empty group.
    bool open = false;
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        // Files saved with Windows line ends, which write() itself produces, keep a trailing
        // carriage return after the split on '\n'.
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty()) {
            open = false;
            continue;
        }
        if (!open)
            groups.append(QList<Line>());
        open = true;
        // i + 1 because the report counts lines from 1.
        groups.last().append({i + 1, line});
    }
    return groups;
}

// A line as the report quotes it: what no font would draw is named.
QString quoted(const QString &text)
{
    return QStringLiteral("« %1 »").arg(CharacterNames::shown(text));
}

} // namespace

// Puts a blank line before each entry whose index is a multiple of the level's P, except the
// first. With P = 4, entries 0 to 7 come out as two runs of four lines with one blank line between
// them, which is how groupsOf splits them again on reading.
QByteArray write(int level, const QStringList &entries)
{
    const int positions = Levels::level(level).positions;
    QByteArray bytes;
    for (int i = 0; i < entries.size(); ++i) {
        if (i > 0 && i % positions == 0)
            bytes += "\r\n";
        bytes += entries.at(i).toUtf8() + "\r\n";
    }
    return bytes;
}

Import read(int level, const QByteArray &bytes)
{
    const Level &shape = Levels::level(level);
    Import import;
    // decodeBrought also sets import.utf8 through the pointer.
    const QList<QList<Line>> groups = groupsOf(TextFile::decodeBrought(bytes, &import.utf8));
    import.entries = QStringList(shape.lineCount());
    // A wrong group count is reported once here. Each extra group is also reported below, and with
    // fewer groups the last places simply stay empty.
    if (groups.size() != shape.groups)
        import.problems.append(QStringLiteral("Le fichier a %1 groupes ; le niveau %2 en a %3.")
                                   .arg(groups.size())
                                   .arg(level)
                                   .arg(shape.groups));
    for (int g = 0; g < groups.size(); ++g) {
        const QList<Line> &group = groups.at(g);
        if (g >= shape.groups) {
            import.problems.append(QStringLiteral("Ligne %1 : groupe %2 en trop, laissé de côté (%3).")
                                       .arg(group.first().number)
                                       .arg(g + 1)
                                       .arg(quoted(group.first().text)));
            continue;
        }
        // A short group is not made up from the next group. Its missing places stay empty at the
        // end of that group, so the groups after it keep their positions.
        if (group.size() < shape.positions)
            import.problems.append(
                QStringLiteral("Groupe %1 (ligne %2) : %3 lignes au lieu de %4 ; les cases qui "
                               "manquent restent vides.")
                    .arg(g + 1)
                    .arg(group.first().number)
                    .arg(group.size())
                    .arg(shape.positions));
        for (int k = 0; k < group.size(); ++k) {
            const Line &line = group.at(k);
            if (k >= shape.positions) {
                import.problems.append(
                    QStringLiteral("Ligne %1 : le groupe %2 a déjà %3 lignes, %4 est laissé de côté.")
                        .arg(line.number)
                        .arg(g + 1)
                        .arg(shape.positions)
                        .arg(quoted(line.text)));
                continue;
            }
            // A line holding a character the list cannot keep is still stored. It only adds a
            // problem, so the teacher can replace the character before saving.
            const QString bad = TextFile::firstUnencodableCharacter(line.text);
            if (!bad.isEmpty())
                import.problems.append(
                    QStringLiteral("Ligne %1 : %2 contient %3 ; remplacez-le avant d'enregistrer.")
                        .arg(line.number)
                        .arg(quoted(line.text), CharacterNames::notKept(bad)));
            import.entries[g * shape.positions + k] = line.text;
        }
    }
    return import;
}

QString report(const Import &import)
{
    // Returns an empty string when nothing was found, so a caller can test isEmpty() to decide
    // whether to show a report at all.
    if (import.problems.isEmpty())
        return QString();
    return QStringLiteral("Ces lignes du fichier ne correspondent pas à la liste du niveau :\n\n") +
           import.problems.join(u'\n');
}

} // namespace ListExchange
