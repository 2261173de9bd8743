// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pupils/ReadingAids.h"
#include "core/store/DataFiles.h"
#include "core/store/TextFile.h"

namespace ReadingAids {

namespace {
// Section kinds and keys as the file writes them; reading compares them ignoring case and
// surrounding spaces.
const QString kClass = QStringLiteral("classe");
const QString kPupil = QStringLiteral("élève");
const QString kSyllables = QStringLiteral("syllabes");
const QString kFont = QStringLiteral("police");
const QString kSpacing = QStringLiteral("espacement");
const QString kSpeech = QStringLiteral("voix");
const QString kYes = QStringLiteral("oui");
const QString kNo = QStringLiteral("non");

// The order of kFonts and kSpacings must follow the Font and Spacing enums: named() turns index i
// into E(i), and lines() writes kFonts[int(font)], so a reordering would misread every file.
const QString kFonts[] = {QStringLiteral("habituelle"), QStringLiteral("cursive"),
                          QStringLiteral("dyslexie")};
const QString kSpacings[] = {QStringLiteral("normal"), QStringLiteral("large"),
                             QStringLiteral("très large")};

// Only `a` is trimmed, because `b` is always one of the constants above: " OUI " matches "oui".
bool same(const QString &a, const QString &b)
{
    return a.trimmed().compare(b, Qt::CaseInsensitive) == 0;
}

// Case is ignored but inner spaces are not: "TRÈS LARGE" gives Spacing::VeryWide, while "très
// large" (two spaces) matches nothing.
template <class E, size_t N>
std::optional<E> named(const QString (&names)[N], const QString &value)
{
    for (size_t i = 0; i < N; ++i)
        if (same(value, names[i]))
            return E(i);
    return std::nullopt;
}

std::optional<bool> yesNo(const QString &value)
{
    if (same(value, kYes))
        return true;
    if (same(value, kNo))
        return false;
    return std::nullopt;
}

// "[classe CP]" gives the scope and "CP"; a section of another kind gives
// nothing.
std::optional<std::pair<Scope, QString>> header(const QString &line)
{
    // "[élève Léa Martin]" gives Pupil and "Léa Martin". The name is all text after the first
    // space, closing brackets included, and is not trimmed: "[classe  CP]" names " CP".
    // "[classe]", "[classe ]" and "[ classe]" give nothing.
    const QString trimmed = line.trimmed();
    if (trimmed.size() < 2 || !trimmed.startsWith(u'[') || !trimmed.endsWith(u']'))
        return std::nullopt;
    const QString inside = trimmed.mid(1, trimmed.size() - 2);
    const qsizetype space = inside.indexOf(u' ');
    if (space <= 0 || space + 1 >= inside.size())
        return std::nullopt;
    const QString kind = inside.left(space);
    const QString name = inside.mid(space + 1);
    if (same(kind, kClass))
        return std::pair(Scope::Class, name);
    if (same(kind, kPupil))
        return std::pair(Scope::Pupil, name);
    return std::nullopt;
}

// Any bracketed line ends the section before it, even a kind header() does not know.
bool isHeader(const QString &line)
{
    const QString trimmed = line.trimmed();
    return trimmed.startsWith(u'[') && trimmed.endsWith(u']');
}

// Reads one "key=value" line into the profile; false for a line it does not
// know.
bool readKey(Profile &profile, const QString &line)
{
    // The line is split at the first "=", so a value may itself hold "=". A known key with an
    // unknown value, such as "police=gothique", returns false, and its line is kept as it stands.
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return false;
    const QString key = line.left(equals).trimmed();
    const QString value = line.mid(equals + 1);
    if (same(key, kSyllables)) {
        if (const auto on = yesNo(value)) {
            profile.syllables = *on;
            return true;
        }
    } else if (same(key, kFont)) {
        if (const auto font = named<Font>(kFonts, value)) {
            profile.font = *font;
            return true;
        }
    } else if (same(key, kSpacing)) {
        if (const auto spacing = named<Spacing>(kSpacings, value)) {
            profile.spacing = *spacing;
            return true;
        }
    } else if (same(key, kSpeech)) {
        if (const auto on = yesNo(value)) {
            profile.speech = *on;
            return true;
        }
    }
    return false;
}
} // namespace

Table Table::parse(const QStringList &lines)
{
    Table table;
    qsizetype i = 0;
    // Lines before the first section belong to no one: kept as they are.
    while (i < lines.size() && !isHeader(lines.at(i)))
        table.m_others.append(lines.at(i++));
    while (i < lines.size()) {
        const QString head = lines.at(i++);
        QStringList body;
        while (i < lines.size() && !isHeader(lines.at(i)))
            body.append(lines.at(i++));
        const auto known = header(head);
        // An unknown section goes to m_others with its body, and lines() writes those first, so on
        // rewriting it moves above the known sections.
        if (!known) {
            table.m_others.append(head);
            table.m_others.append(body);
            continue;
        }
        Profile profile;
        QStringList others;
        // Blank lines are dropped here; lines() puts one blank line back before each section.
        for (const QString &line : std::as_const(body))
            if (!line.trimmed().isEmpty() && !readKey(profile, line))
                others.append(line);
        // A pupil's section is kept even without aids: it wins over the
        // class's.
        table.set(known->first, known->second, profile, others);
    }
    return table;
}

QStringList Table::lines() const
{
    // Trailing blank lines are removed so that exactly one blank line comes before the first
    // section.
    QStringList out = m_others;
    while (!out.isEmpty() && out.last().trimmed().isEmpty())
        out.removeLast();
    for (const auto &entry : entries()) {
        if (!out.isEmpty())
            out.append(QString());
        // All four keys are always written, default values included.
        out.append(QStringLiteral("[%1 %2]").arg(entry.scope == Scope::Class ? kClass : kPupil,
                                                 entry.name));
        const Profile &p = entry.setting;
        out.append(kSyllables + u'=' + (p.syllables ? kYes : kNo));
        out.append(kFont + u'=' + kFonts[int(p.font)]);
        out.append(kSpacing + u'=' + kSpacings[int(p.spacing)]);
        out.append(kSpeech + u'=' + (p.speech ? kYes : kNo));
        out.append(entry.others);
    }
    return out;
}

QString fileName()
{
    return QString::fromLatin1(DataFiles::readingAidsFileName());
}

Table read()
{
    return ScopedSettingsFile::read<Table>(fileName());
}

LockedEdits::Outcome change(Scope scope, const QString &name, const std::optional<Profile> &profile)
{
    return ScopedSettingsFile::change<Table>(fileName(), scope, name, profile);
}

// The aids always appear in the same order.
QString describe(const Profile &profile)
{
    QStringList aids;
    if (profile.syllables)
        aids.append(QStringLiteral("syllabes en couleur"));
    if (profile.font == Font::Cursive)
        aids.append(QStringLiteral("écriture cursive"));
    else if (profile.font == Font::Dyslexia)
        aids.append(QStringLiteral("police pour lecteurs dyslexiques"));
    // The cursive keeps the spacing that joins its letters.
    const bool spaced = profile.font != Font::Cursive;
    // With the cursive font, Wide or VeryWide spacing is left out: Cursive with Wide gives
    // "écriture cursive" only.
    if (spaced && profile.spacing == Spacing::Wide)
        aids.append(QStringLiteral("lettres espacées"));
    else if (spaced && profile.spacing == Spacing::VeryWide)
        aids.append(QStringLiteral("lettres très espacées"));
    if (profile.speech)
        aids.append(QStringLiteral("mot redit après une erreur"));
    return aids.isEmpty() ? QStringLiteral("aucune aide") : aids.join(QStringLiteral(", "));
}

} // namespace ReadingAids
