// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/pupils/ScopedSettings.h"
#include "core/share/LockedEdits.h"
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

// The reading aids the teacher sets for a class or for one pupil: written
// syllables in two colours, the font (school cursive, a font for dyslexic
// readers), wider letter spacing, and the answer spoken after a mistake.
// They are kept in the data folder, in "AIDES.ini", so that every computer
// of a shared folder applies them; one section per class or pupil:
//
//     [classe CP]
//     syllabes=oui
//     police=cursive
//     espacement=large
//     voix=non
//
//     [élève Léa Martin]
//     syllabes=non
//     police=habituelle
//     espacement=normal
//     voix=oui
//
// A pupil's own section wins over the class's, whole. A pupil is known by
// name alone, as their results file is. A section's name runs from the
// first space to the closing bracket, so that any name the lists can hold
// (brackets and equal signs included) names one section and nothing else.
namespace ReadingAids {

enum class Font { Usual, Cursive, Dyslexia };
enum class Spacing { Normal, Wide, VeryWide };

struct Profile
{
    bool syllables = false;
    Font font = Font::Usual;
    Spacing spacing = Spacing::Normal;
    bool speech = false;

    // No aid: the screens are drawn exactly as they always were.
    bool none() const { return *this == Profile(); }
    // Whether the items are drawn otherwise than usual.
    bool changesText() const { return syllables || font != Font::Usual || spacing != Spacing::Normal; }
    bool operator==(const Profile &other) const
    {
        return syllables == other.syllables && font == other.font && spacing == other.spacing
               && speech == other.speech;
    }
    bool operator!=(const Profile &other) const { return !(*this == other); }
};

using Scope = SettingScope;

// The file's sections, read and written without widgets or files. A class
// without any aid keeps no section, unless it holds keys this version does
// not know; a pupil keeps one, which wins over the class's. With each
// section go the keys this version does not know, for the one that wrote
// them, those of an earlier section of the same name included.
class Table : public ScopedSettings<Profile>
{
public:
    static Table parse(const QStringList &lines);
    QStringList lines() const;

private:
    // Sections this version does not understand, kept as they are.
    QStringList m_others;
};

QString fileName();

Table read();
// Re-reads the file under the folder's lock, changes the section of that
// class or pupil, and rewrites the file: a change made on another computer
// in the meantime is kept.
LockedEdits::Outcome change(Scope scope, const QString &name, const std::optional<Profile> &profile);

// What the exercise screen and the teacher read: "syllabes en couleur,
// écriture cursive, lettres espacées, mot redit après une erreur"; "aucune
// aide" without any.
QString describe(const Profile &profile);

} // namespace ReadingAids
